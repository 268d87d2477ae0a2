// Best-time displays, the pack total of records, and the hint that shows the whole picture for two seconds.
#include "puzzle/time_record.h"

#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/scene_object.h"
#include "platform/widgets.h"
#include "puzzle/best_times.h"
#include "puzzle/record_pack.h"
#include "puzzle/reward_time.h"
#include "puzzle/time_puzzle.h"
#include "puzzle/time_text.h"

namespace zenvi::puzzle {
namespace {

using platform::Button;
using platform::Color;
using platform::Engine;
using platform::Image;
using platform::Scene;
using platform::SceneObject;
using platform::Text;

TEST(RecordDisplay, ShowsTheStoredTimeOnceInEachFormatAndZeroForAMissingKey) {
    // One stored time in two formats. For 83.47 the minute leaves 23.47, shown as 23.5 or 23.
    // Minutes are split off before rounding, so 59.96 reads 0:60.0 and not 1:00.0. Seconds are not
    // padded, as in 0:1.0.
    struct Case {
        const char* keyName;
        const char* tenths;   // TimeRecord
        const char* seconds;  // RewardTime
    };
    const Case cases[] = {
        {"1-3x2", "1:23.5", "1:23"},
        {"2-1x4H", "0:60.0", "0:60"},
        {"9-9x9", "0:0.0", "0:0"},  // never finished
        {"R", "0:1.0", "0:1"},      // the key a display starts with, when the scene sets none
    };
    for (const Case& c : cases) {
        // A fresh engine for each case, because the store is changed at the end of the loop body.
        Engine engine;
        engine.store().setFloat("1-3x2", 83.47f);
        engine.store().setFloat("2-1x4H", 59.96f);
        engine.store().setFloat("R", 1.0f);
        // Filled in by the scene's builder, so both stay null until the scene is loaded below.
        TimeRecord* record = nullptr;
        RewardTime* reward = nullptr;
        engine.sceneRegistry().add("s", [&](Scene& s) {
            SceneObject& end = s.createObject("MenuEnd");
            record = &end.addComponent<TimeRecord>();
            record->timerTextEnd = &end.addComponent<Text>();
            reward = &s.createObject("Reward").addComponent<RewardTime>();
            reward->text = &reward->sceneObject().addComponent<Text>();
            // The key must be set before the first step, when the displays read the store. For "R"
            // it is left alone, to test the value the components start out with.
            if (std::string(c.keyName) != "R") record->keyName = reward->keyName = c.keyName;
        });
        ASSERT_TRUE(engine.loadSceneNow("s"));
        engine.step(0.02f);
        EXPECT_EQ(record->timerTextEnd->text, c.tenths) << c.keyName;
        EXPECT_EQ(reward->text->text, c.seconds) << c.keyName;

        // Read when the object starts, not followed afterwards.
        engine.store().setFloat(c.keyName, 7.0f);
        engine.step(0.02f);
        EXPECT_EQ(reward->text->text, c.seconds) << c.keyName;
    }
}

// There is nothing to compare here; the test passes when both components get through their start
// with no text to write to.
TEST(RecordDisplay, WithoutATextTheDisplayStartsQuietly) {
    Engine engine;
    engine.sceneRegistry().add("s", [](Scene& s) {
        s.createObject("A").addComponent<TimeRecord>();
        s.createObject("B").addComponent<RewardTime>();
    });
    ASSERT_TRUE(engine.loadSceneNow("s"));
    engine.step(0.02f);
}

TEST(PackTotal, AddsThePresentRecordsInOrderInSinglePrecision) {
    std::vector<std::string> keys;
    // The three-wide keys fill places 0 to 15 and the 4H keys 16 to 31, so keys[3] is "7-4x3" and
    // keys[20] is "7-5x4H".
    for (int i = 1; i <= 16; ++i) keys.push_back("7-" + std::to_string(i) + "x3");
    for (int i = 1; i <= 16; ++i) keys.push_back("7-" + std::to_string(i) + "x4H");

    Engine engine;
    // With no records at all the total is zero; missing keys add nothing.
    EXPECT_EQ(clockText(totalRecordedTime(engine.store(), keys)), "0:0");
    engine.store().setFloat(keys[3], 59.6f);
    engine.store().setFloat(keys[20], 60.0f);
    engine.store().setFloat("8-1x3", 500.0f);  // another pack's record is not counted
    // 59.6 + 60 = 119.6, which is one minute and 59.6 seconds. The seconds are rounded after the
    // minute is taken off, so it reads 1:60 rather than 2:00.
    EXPECT_EQ(clockText(totalRecordedTime(engine.store(), keys)), "1:60");

    // Order matters in single precision: the 1 is lost beside 1e8 but survives after it cancels.
    EXPECT_EQ(sumTimes(std::array{1.0e8f, 1.0f, -1.0e8f}), 0.0f);
    // Near 1e8 single-precision values lie 8 apart, so adding 1 there changes nothing. Adding in
    // double or in another order would give other results than these.
    EXPECT_EQ(sumTimes(std::array{1.0e8f, -1.0e8f, 1.0f}), 1.0f);
    EXPECT_EQ(sumTimes(std::array<float, 0>{}), 0.0f);
}

// The component on a pack card: its 32 keys set in the scene, read when it starts.
TEST(PackTotal, RecordPackShowsTheSumOfItsThirtyTwoKeys) {
    Engine engine;
    // The same two records as in the test above, one from each half of the keys, so the total must
    // again be 1:60. A component that read only one half would show 1:0.
    engine.store().setFloat("7-4x3", 59.6f);
    engine.store().setFloat("7-5x4H", 60.0f);
    engine.store().setFloat("8-1x3", 500.0f);
    RecordPack* pack = nullptr;
    Text* shown = nullptr;
    engine.sceneRegistry().add("s", [&](Scene& s) {
        pack = &s.createObject("Pack").addComponent<RecordPack>();
        shown = &s.createObject("Total").addComponent<Text>();
        pack->FullTime = shown;
        // Both lists are filled before the scene's first step, with card numbers counting from 1
        // while the places count from 0.
        for (int i = 0; i < 16; ++i) {
            pack->PZ[i] = "7-" + std::to_string(i + 1) + "x3";
            pack->PZH[i] = "7-" + std::to_string(i + 1) + "x4H";
        }
    });
    ASSERT_TRUE(engine.loadSceneNow("s"));
    engine.step(0.02f);
    EXPECT_EQ(shown->text, "1:60");
}

// A puzzle scene with the hint: the help screen hidden, the puzzle shown and a hint button apart.
struct HintTest : ::testing::Test {
    Engine engine;
    TimePuzzle* hint = nullptr;
    SceneObject* help = nullptr;
    SceneObject* puzzle = nullptr;
    Button* button = nullptr;
    Image* picture = nullptr;

    void SetUp() override {
        engine.sceneRegistry().add("s", [&](Scene& s) {
            help = &s.createObject("ScreenHelp");
            picture = &help->addComponent<Image>();
            // Hidden before the hint component is even added, so the hint has to find the picture
            // on an inactive object.
            help->setActive(false);
            puzzle = &s.createObject("ScreenPuzzle");
            button = &s.createObject("PodskazkaOn").addComponent<Button>();
            hint = &s.createObject("Hint").addComponent<TimePuzzle>();
            hint->ScreenHelp = help;
            hint->ScreenPuzzle = puzzle;
            hint->Podskazka = button;
            // The click is wired by hand to Play, so the tests go through the button as a player
            // would.
            button->addListener([this] { hint->Play(); });
        });
        ASSERT_TRUE(engine.loadSceneNow("s"));
        // This step starts the hint component, which must have found the picture before the first
        // click.
        engine.step(0.02f);
    }
    // True only when all four signs agree: the help screen has taken the puzzle's place, the
    // button is off and the hint is marked as running.
    bool showingPicture() const {
        return help->activeSelf() && !puzzle->activeSelf() && !button->interactable && hint->pointerDown;
    }
    bool idle() const {
        // The exact opposite state, and the timer must also be back at zero, or the next hint
        // would be cut short.
        return !help->activeSelf() && puzzle->activeSelf() && button->interactable && !hint->pointerDown &&
               hint->TimeP == 0.0f;
    }
};

TEST_F(HintTest, ThePictureShowsFaintlyForTwoSecondsWhileTheButtonRestsThenThePuzzleReturns) {
    EXPECT_EQ(hint->Puzzle.get(), picture);  // found on the help screen at start
    // Three seconds pass without a click, longer than a hint lasts, to show that the timer does
    // not run by itself.
    for (int i = 0; i < 30; ++i) engine.step(0.1f);
    EXPECT_TRUE(idle());

    button->click();
    const Color faint{1.0f, 1.0f, 1.0f, 0.3f};
    // The colour is set by the click itself; no frame has passed yet.
    EXPECT_EQ(picture->color(), faint);
    // 1.9 seconds is just short of the limit, and the next 0.1 brings it to two and ends the hint.
    engine.step(1.9f);
    EXPECT_TRUE(showingPicture());
    EXPECT_FLOAT_EQ(hint->TimeP, 1.9f);
    engine.step(0.1f);
    EXPECT_TRUE(idle());
    EXPECT_EQ(picture->color(), faint);  // the picture keeps the faint colour

    button->click();  // a second hint runs its full two seconds again
    // 0.125 has no rounding error in binary, so 15 steps make exactly 1.875 and the sixteenth
    // exactly 2. The hint must end on reaching two seconds, not only after passing them.
    for (int i = 0; i < 15; ++i) engine.step(0.125f);
    EXPECT_TRUE(showingPicture());
    engine.step(0.125f);
    EXPECT_TRUE(idle());
}

TEST_F(HintTest, TheHintRunsOnGameTimeSoAPauseHoldsThePicture) {
    button->click();
    engine.step(1.0f);
    engine.clock().setTimeScale(0.0001f);
    // Ten seconds of real time at this scale add only 0.001 of game time, so the hint stands at
    // about 1.001 and the picture stays. One more second at normal speed takes it past two.
    for (int i = 0; i < 100; ++i) engine.step(0.1f);
    EXPECT_TRUE(showingPicture());
    engine.clock().setTimeScale(1.0f);
    engine.step(1.0f);
    EXPECT_TRUE(idle());
}

}  // namespace
}  // namespace zenvi::puzzle
