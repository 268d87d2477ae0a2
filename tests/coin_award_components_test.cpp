// The coin award panel end to end: the spin, the award paid once, the panel triggers, hints, balance and reset.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "platform/animation.h"
#include "platform/audio_source.h"
#include "platform/engine.h"
#include "platform/widgets.h"
#include "progress/award_spin.h"
#include "progress/coinss.h"
#include "progress/count_plus.h"
#include "progress/finish_times.h"
#include "puzzle/game_control.h"
#include "progress/gift_coin.h"
#include "progress/rando_coin.h"
#include "sound/sound_manage.h"

namespace zenvi::testing {
namespace {

using platform::Animator;
using platform::AudioClip;
using platform::AudioSource;
using platform::Engine;
using platform::Scene;
using platform::SceneObject;
using platform::Text;
using progress::CountPlus;
using progress::FinishTimes;
using progress::GiftCoin;
using progress::RandoCoin;

// A power of two, so 2.0 s and 3.0 s fall exactly on frame ends.
constexpr float kFrame = 0.125f;
// Every label built here starts with this text, so a label that still reads it has not been
// written to since the scene was built.
constexpr const char* kPlaced = "placed";

// One name for each of the six puzzle flags on GiftCoin; None stands for a panel on which no flag
// is set.
enum class Family { None, P2x2, P3x3, P6x3, P3x3H, P4x4H, P8x4H };

// Assigns all six flags, not just the chosen one, so a flag set earlier by build cannot stay on
// beside the new one. None therefore clears them all.
void setFlag(GiftCoin& award, Family family) {
    award.Puzzle2x2 = family == Family::P2x2;
    award.Puzzle3x3 = family == Family::P3x3;
    award.Puzzle6x3 = family == Family::P6x3;
    award.Puzzle3x3H = family == Family::P3x3H;
    award.Puzzle4x4H = family == Family::P4x4H;
    award.Puzzle8x4H = family == Family::P8x4H;
}

// Returns a reference, so a test can write the time as well as read it. None has no time of its
// own and ends at the return below the switch.
float& finishTimeOf(Family family) {
    switch (family) {
        case Family::P2x2: return FinishTimes::gameControl;
        case Family::P3x3: return FinishTimes::gameControlSR;
        case Family::P6x3: return FinishTimes::gameControlLR;
        case Family::P3x3H: return FinishTimes::gameControlHard;
        case Family::P4x4H: return FinishTimes::srhGameControl;
        case Family::P8x4H: return FinishTimes::lrhGameControl;
        case Family::None: break;
    }
    return FinishTimes::gameControl;
}

// A puzzle scene's award panel (hidden until shown), its effect player and the hint button.
struct AwardTest : ::testing::Test {
    // The pointers below are assigned by build, so they are null until open has run, and each
    // later open points them at the new scene's objects.
    Engine engine;
    SceneObject* panel = nullptr;
    RandoCoin* spin = nullptr;
    GiftCoin* award = nullptr;
    progress::Podskazka* hint = nullptr;
    Text* hintCount = nullptr;
    std::vector<Text*> awardTexts;  // WinCoins, fineCount, fineTime, Summ, coinsT
    Animator* rewardPanel = nullptr;
    Animator* butNext = nullptr;
    Animator* dontTouch = nullptr;

    // The hint count and the finish times are static and outlive the engine, so they are cleared
    // before a test can read what an earlier one left. The scene is only registered here; build
    // runs when it is loaded.
    void SetUp() override {
        CountPlus::curCount = 0;
        FinishTimes::clear();
        engine.sceneRegistry().add("1-1x2", [&](Scene& s) { build(s); });
    }
    // Clears the same statics again for tests that follow in this program without using this
    // fixture.
    void TearDown() override {
        CountPlus::curCount = 0;
        FinishTimes::clear();
    }

    Text& text(Scene& s, const char* name) { return s.createObject(name).addComponent<Text>(kPlaced); }
    Animator& animator(Scene& s, const char* name) { return s.createObject(name).addComponent<Animator>(); }

    // Wires the scene by hand. It runs on every load, so whatever a test changes on the award,
    // such as its flag, is back at these values after the next open.
    void build(Scene& s) {
        // Without this a second load would add five more pointers behind the five of the previous
        // scene, and shown would return ten texts.
        awardTexts.clear();
        SceneObject& sfx = s.createTemplate("sfx");
        sfx.addComponent<AudioSource>();
        auto& player = s.createObject(std::string(sound::kSoundManagerName)).addComponent<sound::SoundManage>();
        player.sfx = &sfx;
        // The coin clip is far longer than the few seconds a test simulates, so a coin sound
        // started by the award is still there to be counted at the end.
        player.audioClips = {AudioClip::silent("tap", 0.5f), AudioClip::silent("coin", 60.0f)};

        SceneObject& hintButton = s.createObject("PodskazkaOn");
        // The counter and the hint control must sit on the same object: nothing here assigns the
        // control's CP, it picks up the counter beside it.
        auto& counter = hintButton.addComponent<CountPlus>();
        hintCount = &text(s, "CountP");
        counter.CountP = hintCount;
        hint = &hintButton.addComponent<progress::Podskazka>();

        panel = &s.createObject("Coins");
        spin = &panel->addComponent<RandoCoin>();
        award = &panel->addComponent<GiftCoin>();
        // The award starts disabled because the spin is what enables it, once the panel has been
        // visible for 3 s.
        award->setEnabled(false);
        rewardPanel = &animator(s, "RewardPanel");
        butNext = &animator(s, "ButNext");
        dontTouch = &animator(s, "DontTouch");
        spin->RewardPanel = rewardPanel;
        spin->AnimTrigger = "Spin";
        spin->WinT = &text(s, "WinT");
        spin->CountT = &text(s, "CountT");
        spin->TimeT = &text(s, "TimeT");
        spin->SummT = &text(s, "SummT");
        award->RewardPanel = rewardPanel;
        award->ButNext = butNext;
        award->DontTouch = dontTouch;
        // The order of this list fixes the order of awardTexts, and so the order in which the
        // expected texts of the cases are written.
        for (auto* field : {&award->WinCoins, &award->fineCount, &award->fineTime, &award->Summ, &award->coinsT}) {
            Text& shown = text(s, "award");
            *field = &shown;
            awardTexts.push_back(&shown);
        }
        // With these amounts the full award is 10 + 5 + 7 = 22. A used hint makes it 17, and a
        // finish after more than 60 s makes it 15.
        award->coinsGive = 10;
        award->coinsAlert = 5;
        award->coinsTime = 7;
        award->TimePuzzle = 60;
        // Tests that choose no family themselves rely on this flag, which makes the award read
        // FinishTimes::gameControl.
        setFlag(*award, Family::P2x2);
        // Hidden as the last step, so the frame stepped in open does not yet count towards the
        // spin; its time begins when a test shows the panel.
        panel->setActive(false);
    }

    // Loads the scene and steps one frame so that its components have started. A failed assertion
    // leaves only this function, not the test that called it.
    void open() {
        ASSERT_TRUE(engine.loadSceneNow("1-1x2"));
        engine.step(kFrame);
    }
    // Steps whole frames and rounds a partial one up. Since kFrame is exact in binary, the sum
    // does not drift: 3.5 s is exactly 28 frames.
    void run(float seconds) {
        for (float t = 0.0f; t < seconds; t += kFrame) engine.step(kFrame);
    }
    // The puzzle is finished: the panel appears and runs until the award has been paid.
    void showPanelAndPay() {
        panel->setActive(true);
        // The award is enabled in frame 24 and starts in frame 25, so 28 frames leave a little
        // room for it to pay.
        run(3.5f);
    }
    std::vector<std::string> shown() const {
        std::vector<std::string> texts;
        for (const Text* t : awardTexts) texts.push_back(t->text);
        return texts;
    }
    std::vector<std::string> spinTexts() const {
        return {spin->WinT->text, spin->CountT->text, spin->TimeT->text, spin->SummT->text};
    }
    // Counts by clip name among the root objects only, so the tap sound is ignored and a source
    // placed under another object would not be found.
    int coinSounds() {
        int playing = 0;
        for (const auto& root : engine.scene().roots())
            if (auto* source = root->getComponent<AudioSource>(); source && source->clip->name == "coin") ++playing;
        return playing;
    }
};

TEST_F(AwardTest, PaysTheFinishTheNoHintBonusAndTheTimeBonus) {
    struct Case {
        const char* what;
        int hintsPressed;
        std::optional<float> finished;  // none: no family flag set
        std::vector<std::string> texts;  // WinCoins, fineCount, fineTime, Summ, coinsT
        std::int32_t time, alert, coinsAlert, coinsTime;
    };
    // The last two rows end with the same time of 0 but differ otherwise. A late finish writes "0"
    // and clears coinsTime, while without a family flag no time is tested, so fineTime keeps its
    // placed text and coinsTime stays 7.
    const std::vector<Case> cases = {
        {"no hint, in time", 0, 42.5f, {"10", "5", "7", "22", "122"}, 7, 5, 5, 7},
        {"one hint", 1, 42.5f, {"10", "0", "7", "17", "117"}, 7, 0, 0, 7},
        {"exactly at the limit", 0, 60.0f, {"10", "5", "7", "22", "122"}, 7, 5, 5, 7},
        {"just over the limit", 0, 60.01f, {"10", "5", "0", "15", "115"}, 0, 5, 5, 0},
        {"no family set", 0, std::nullopt, {"10", "5", kPlaced, "15", "115"}, 0, 5, 5, 7},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Loading the scene does not reset the hint count, so the "one hint" row would otherwise
        // spoil the bonus of the rows after it.
        CountPlus::curCount = 0;
        engine.store().setInt("coins", 100);
        open();
        // Has to follow open, because build sets the 2x2 flag again on each load.
        if (!c.finished) setFlag(*award, Family::None);
        // The row without a family still gets a time of 1 s, well within the limit, so its missing
        // bonus can only come from the missing flag.
        FinishTimes::gameControl = c.finished.value_or(1.0f);
        for (int i = 0; i < c.hintsPressed; ++i) hint->AddP();
        showPanelAndPay();
        EXPECT_EQ(shown(), c.texts);
        // The last expected text is the new balance, so this checks that the amount saved is the
        // amount shown, for example 100 + 17 = 117 after one hint.
        EXPECT_EQ(engine.store().getInt("coins"), std::stoi(c.texts.back()));
        EXPECT_EQ(award->time, c.time);
        EXPECT_EQ(award->alert, c.alert);
        EXPECT_EQ(award->coinsAlert, c.coinsAlert);
        EXPECT_EQ(award->coinsTime, c.coinsTime);
    }
}

TEST_F(AwardTest, EachFamilyFlagReadsItsOwnControllersFinishingTime) {
    for (const Family family : {Family::P2x2, Family::P3x3, Family::P6x3, Family::P3x3H, Family::P4x4H, Family::P8x4H}) {
        // Both directions are needed: with its own time good and the others late the bonus must be
        // paid, and the other way round it must not. An award reading another family's time fails
        // both.
        for (const bool ownInTime : {true, false}) {
            // Gives every combination its own number in a failure message: P2x2 is 1, so it traces
            // as 2 when late and 3 when in time.
            SCOPED_TRACE(static_cast<int>(family) * 2 + ownInTime);
            // With an empty store the balance starts at 0, so the saved value is the award itself.
            engine.store().deleteAll();
            open();
            setFlag(*award, family);
            for (const Family other : {Family::P2x2, Family::P3x3, Family::P6x3, Family::P3x3H, Family::P4x4H})
                finishTimeOf(other) = ownInTime ? 100.0f : 10.0f;
            // The list above leaves P8x4H out, so its time is set here. The family under test must
            // be written last, as it overrides the value it was just given as one of the others.
            FinishTimes::lrhGameControl = ownInTime ? 100.0f : 10.0f;
            finishTimeOf(family) = ownInTime ? 10.0f : 100.0f;
            showPanelAndPay();
            EXPECT_EQ(engine.store().getInt("coins"), ownInTime ? 22 : 15);
        }
    }
}

TEST_F(AwardTest, ShowsTheOldBalanceUntilTheAwardThenPaysSavesAndSoundsOnce) {
    engine.store().setInt("coins", 40);
    open();
    FinishTimes::gameControl = 5.0f;
    panel->setActive(true);
    // One frame is long before the award is enabled, so the balance shown below does not wait for
    // the spin to end.
    engine.step(kFrame);
    EXPECT_EQ(award->coinsT->text, "40") << "the balance from before the award, shown at once";
    EXPECT_EQ(engine.store().getInt("coins"), 40);
    EXPECT_FALSE(dontTouch->isTriggerSet("Touch"));
    run(3.5f);
    // 40 + 22: a 5 s finish without hints earns all three parts.
    EXPECT_EQ(engine.store().getInt("coins"), 62);
    EXPECT_EQ(coinSounds(), 1);
    EXPECT_TRUE(dontTouch->isTriggerSet("Touch"));
    EXPECT_TRUE(butNext->isTriggerSet("Next"));
    // A balance the award did not write makes a second payment visible, whether it would add to
    // the stored value or save its own sum again.
    engine.store().setInt("coins", 1000);
    run(3.0f);
    EXPECT_EQ(engine.store().getInt("coins"), 1000) << "the award is paid only once per appearance";
    EXPECT_EQ(coinSounds(), 1);
}

TEST(AwardSpinSchedule, FlickersFromTwoSecondsAndHandsOverFromThree) {
    struct Case {
        float since;
        bool spinning, flicker, finish;
    };
    // The two rows at 3.0 s differ only in whether the spin is still on. If it is, that frame both
    // flickers and hands over; afterwards finish stays true however much time passes, but flicker
    // does not.
    const std::vector<Case> cases = {
        {1.99f, true, false, false}, {2.0f, true, true, false},  {2.99f, true, true, false},
        {3.0f, true, true, true},    {3.0f, false, false, true}, {50.0f, false, false, true},
    };
    for (const Case& c : cases) {
        const progress::SpinFrame frame = progress::spinFrame(c.since, c.spinning);
        EXPECT_EQ(frame.flicker, c.flicker) << c.since;
        EXPECT_EQ(frame.finish, c.finish) << c.since;
    }
}

TEST_F(AwardTest, SpinShowsOneNumberInAllFourTextsEachFrameBetweenTwoAndThreeSeconds) {
    open();
    // Lies outside the range of the drawn numbers, 100 to 998, so the start value cannot be
    // mistaken for one of them.
    spin->randomNumber = 7;
    panel->setActive(true);
    std::vector<std::string> numbers;
    // 24 frames of 0.125 s end exactly at 3.0 s, the frame in which the spin hands over.
    for (int frame = 1; frame <= 24; ++frame) {
        // A trigger stays set until it is reset, so clearing it first proves that the spin set it
        // in this very frame.
        rewardPanel->resetTrigger("Spin");
        engine.step(kFrame);
        const float since = frame * kFrame;
        const std::vector<std::string> texts = spinTexts();
        EXPECT_EQ(texts, std::vector<std::string>(4, texts.front())) << since;
        EXPECT_EQ(rewardPanel->isTriggerSet("Spin"), since >= 2.0f && since <= 3.0f) << since;
        EXPECT_EQ(award->enabled(), since >= 3.0f) << since;
        if (since < 2.0f) {
            EXPECT_EQ(texts.front(), kPlaced) << since;
        } else if (since <= 3.0f) {
            numbers.push_back(texts.front());
        }
    }
    // Frames 16 to 24, both ends included, cover 2.0 s to 3.0 s: nine numbers.
    ASSERT_EQ(numbers.size(), 9u);
    EXPECT_EQ(numbers.front(), "7") << "the first spin frame shows the start value";
    for (std::size_t i = 1; i < numbers.size(); ++i) {
        const int number = std::stoi(numbers[i]);
        EXPECT_GE(number, 100);
        EXPECT_LE(number, 998);
    }
    // The last frame switched the spin off, which is why the numbers stop changing once the award
    // takes over.
    EXPECT_FALSE(spin->RandomN);
}

TEST_F(AwardTest, PanelTriggerFromFourSecondsAfterTheAwardEveryFrame) {
    struct Case {
        Family family;
        const char* expected;
        const char* absent;
    };
    // The 6x3 and 8x4 families use the horizontal trigger, the 2x2 and 4x4 ones the plain trigger.
    const std::vector<Case> cases = {
        {Family::P2x2, "Play", "PlayHorizontal"},  {Family::P4x4H, "Play", "PlayHorizontal"},
        {Family::P6x3, "PlayHorizontal", "Play"},  {Family::P8x4H, "PlayHorizontal", "Play"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.expected);
        open();
        setFlag(*award, c.family);
        panel->setActive(true);
        run(3.0f);  // the award is enabled in the frame that reaches 3 s
        ASSERT_TRUE(award->enabled());
        run(3.875f);  // the award starts in the next frame, so this leaves it one frame short of 4 s
        EXPECT_FALSE(rewardPanel->isTriggerSet(c.expected)) << "not before 4 s";
        // Covers 4.0, 4.125 and 4.25 s after the award's start. The reset before each step shows
        // that the trigger is set again every frame, not once.
        for (int frame = 0; frame < 3; ++frame) {
            rewardPanel->resetTrigger(c.expected);
            engine.step(kFrame);
            EXPECT_TRUE(rewardPanel->isTriggerSet(c.expected)) << award->TimeReward;
        }
        EXPECT_FALSE(rewardPanel->isTriggerSet(c.absent));
    }
}

TEST_F(AwardTest, HintCounterStopsOneAboveItsLimit) {
    open();
    std::vector<std::string> shownCounts;
    for (int press = 0; press < 30; ++press) {
        hint->AddP();
        shownCounts.push_back(hintCount->text);
    }
    // Presses 1 to 21 count up one by one; the nine after that leave both the count and its text
    // at 21.
    for (int press = 0; press < 30; ++press) EXPECT_EQ(shownCounts[press], std::to_string(std::min(press + 1, 21)));
    EXPECT_EQ(CountPlus::curCount, 21);
    EXPECT_EQ(hint->CP->count, 21);
    hint->CP->CountZero();
    EXPECT_EQ(CountPlus::curCount, 0);
}

TEST_F(AwardTest, HintCounterHoldsAtItsLargestValueInsteadOfWrapping) {
    open();
    // The counter may go one above its limit, and one above 255 is more than it can hold, so here
    // the value's own range has to stop it.
    hint->CP->maxCount = 255;
    // The first press reaches 255; the second would wrap to 0 if it were counted.
    CountPlus::curCount = 254;
    hint->AddP();
    hint->AddP();
    hint->CP->UpdateCount();
    EXPECT_EQ(CountPlus::curCount, 255);
    EXPECT_EQ(hintCount->text, "255");
}

TEST_F(AwardTest, HintsFromAnEarlierPuzzleForfeitTheBonusOfTheNext) {
    open();
    hint->AddP();
    open();  // the next puzzle: the counter is kept for the process
    FinishTimes::gameControl = 30.0f;
    showPanelAndPay();
    // 10 + 0 + 7: the 30 s finish earns the time bonus, but the press made in the first scene
    // still costs the no-hint bonus.
    EXPECT_EQ(engine.store().getInt("coins"), 17);
}

TEST(HintControl, WithoutACounterBesideItDoesNothing) {
    // This test does not use the fixture, so it has to clear the static count itself.
    CountPlus::curCount = 0;
    Engine engine;
    progress::Podskazka* hint = nullptr;
    engine.sceneRegistry().add("s", [&](Scene& s) { hint = &s.createObject("PodskazkaOn").addComponent<progress::Podskazka>(); });
    ASSERT_TRUE(engine.loadSceneNow("s"));
    engine.step(kFrame);
    hint->AddP();
    EXPECT_EQ(CountPlus::curCount, 0);
}

// A menu with the balance display and the reset control.
struct BalanceTest : ::testing::Test {
    Engine engine;
    Text* balance = nullptr;
    progress::ResetCoins* reset = nullptr;

    void SetUp() override {
        engine.sceneRegistry().add("StartGame", [&](Scene& s) {
            SceneObject& holder = s.createObject("Coins");
            // The label and the balance component share one object, but the component is still
            // told its label explicitly.
            balance = &holder.addComponent<Text>(kPlaced);
            holder.addComponent<progress::Coinss>().coinsT = balance;
            reset = &s.createObject("Reset").addComponent<progress::ResetCoins>();
        });
    }
    void open() {
        ASSERT_TRUE(engine.loadSceneNow("StartGame"));
        engine.step(kFrame);
    }
};

TEST_F(BalanceTest, ShowsTheSavedBalanceWhenItStarts) {
    struct Case {
        std::optional<std::int32_t> saved;
        const char* shown;
    };
    // A missing key must read like a saved 0. Negative and largest values are shown as they are,
    // without clamping.
    for (const Case& c : std::vector<Case>{{std::nullopt, "0"}, {0, "0"}, {250, "250"}, {-3, "-3"}, {INT32_MAX, "2147483647"}}) {
        // Removes the previous row's balance, which the row without a saved value would otherwise
        // show.
        engine.store().deleteAll();
        if (c.saved) engine.store().setInt("coins", *c.saved);
        open();
        EXPECT_EQ(balance->text, c.shown);
        EXPECT_EQ(progress::Coinss::coins, c.saved.value_or(0));
    }
}

TEST_F(BalanceTest, BlackoutDeletesEverySavedKey) {
    engine.store().setInt("coins", 500);
    engine.store().setInt("LVL3", 1);
    engine.store().setInt("Pack5", 1);
    engine.store().setFloat("1-1x2", 12.5f);
    engine.store().setInt("SoundKey", 1);
    open();
    reset->Blackout();
    // Checked before the scene is opened again, so the deletion itself is tested and not the state
    // after a restart.
    EXPECT_TRUE(engine.store().entries().empty());
    // The label takes its text when the menu starts. Opening the menu again also shows that
    // starting it writes none of the deleted level keys back.
    open();
    EXPECT_EQ(balance->text, "0");
    EXPECT_FALSE(engine.store().hasKey("LVL3"));
    EXPECT_FALSE(engine.store().hasKey("1-1x2"));
}

}  // namespace
}  // namespace zenvi::testing

namespace zenvi::progress {
namespace {

TEST(FinishTimesOfControllers, EachControllerClassWritesTheTimeTheAwardReads) {
    FinishTimes::clear();
    // Three different values, so two controllers mixed up with each other would be noticed.
    puzzle::GameControl::endTime = 1.0f;
    puzzle::GameControlSR::endTime = 2.0f;
    puzzle::GameControlLR::endTime = 3.0f;
    EXPECT_EQ(FinishTimes::gameControl, 1.0f);
    EXPECT_EQ(FinishTimes::gameControlSR, 2.0f);
    EXPECT_EQ(FinishTimes::gameControlLR, 3.0f);
    // Clearing through FinishTimes also zeroes the controller's endTime: both names reach the same
    // value, not two copies.
    FinishTimes::clear();
    EXPECT_EQ(puzzle::GameControl::endTime, 0.0f);
}

}  // namespace
}  // namespace zenvi::progress
