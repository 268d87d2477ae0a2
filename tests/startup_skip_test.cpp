// The start-up as a returning player meets it: a press skips the splash or the logo from the second start on
// and never on the first, the start values are written once either way, the saved sound switch holds from the
// first scene, and the menu choice is forgotten whichever scene the game quits from.
#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <optional>
#include <set>
#include <utility>
#include <vector>
#include <string>

#include "platform/engine.h"
#include "platform/headless/headless_driver.h"
#include "platform/widgets.h"
#include "scenes/game_assets.h"
#include "scenes/scene_catalog.h"

namespace zenvi::testing {
namespace {

using platform::Vec2;

// The tests seed a save, load a scene by name, advance the game clock through a headless driver,
// then read the current scene and the stored values. Cases that depend on what an earlier start
// left behind build their own engine and driver on each loop pass, so no counter leaks from one
// case into the next; the others share the fixture's engine. Scenes have to be registered before a
// load can find them, and the store has to be seeded before the load for a case to count as a
// returning player's.
constexpr Vec2 kMiddle{540.0f, 900.0f};

// Member order matters here: the driver holds a reference to the engine, so the engine is declared
// first and destroyed after it, and the assets outlive both.
struct StartupTest : ::testing::Test {
    scenes::GameAssets assets;
    platform::Engine engine;
    platform::HeadlessDriver driver{engine};

    void SetUp() override { scenes::registerScenes(engine.sceneRegistry(), assets); }
    std::string sceneName() { return engine.scene().name(); }
};

// The rows pin down when the counter moves: with one earlier start it is still 1 on the splash at
// 4.9 s and 2 on the logo at 5.1 s, so it goes up as the splash is left, whether by time or by a
// press. The pairs 4.9/5.1 and 11.4/11.6 bracket the two timed scene changes.
TEST_F(StartupTest, APressSkipsToTheMenuOnlyFromTheSecondStartAndTheStartValuesAreWrittenOnce) {
    const struct {
        const char* what;
        // An empty optional leaves the key out of the store altogether, which is what a first
        // start looks like; the first row then reads the counter back as 0.
        std::optional<int> startsBefore;  // the saved start counter; none for an empty save
        std::optional<float> pressAt;     // game time of one press (or two, 0.05 s apart)
        bool pressTwice;
        float checkAt;
        const char* scene;
        int rateIt;
    } cases[] = {
        {"first start, pressed on the splash", std::nullopt, 1.0f, false, 2.0f, "Opening", 0},
        {"first start, pressed on the logo", std::nullopt, 6.0f, false, 7.0f, "LogoGame", 1},
        {"first start, pressed, the menu still comes at 11.5 s", std::nullopt, 1.0f, false, 11.6f, "StartGame", 1},
        {"second start, pressed on the splash", 1, 1.0f, false, 1.2f, "StartGame", 2},
        {"second start, pressed twice on the splash", 1, 1.0f, true, 1.5f, "StartGame", 2},
        {"second start, pressed on the logo", 1, 6.0f, false, 6.2f, "StartGame", 2},
        {"second start, pressed twice on the logo", 1, 6.0f, true, 6.5f, "StartGame", 2},
        {"second start, no press: still the splash at 4.9 s", 1, std::nullopt, false, 4.9f, "Opening", 1},
        {"second start, no press: the logo at 5.1 s", 1, std::nullopt, false, 5.1f, "LogoGame", 2},
        {"second start, no press: still the logo at 11.4 s", 1, std::nullopt, false, 11.4f, "LogoGame", 2},
        {"second start, no press: the menu at 11.6 s", 1, std::nullopt, false, 11.6f, "StartGame", 2},
        {"98th start, pressed on the splash: the counter stops at 99", 98, 1.0f, false, 1.2f, "StartGame", 99},
    };
    for (const auto& c : cases) {
        platform::Engine run;
        scenes::registerScenes(run.sceneRegistry(), assets);
        platform::HeadlessDriver play{run};
        // The earlier count goes in before the load, so the splash meets it as it would meet a
        // save from a previous run.
        if (c.startsBefore) run.store().setInt("RateIt", *c.startsBefore);
        ASSERT_TRUE(play.load("Opening"));
        if (c.pressAt) {
            // Presses are queued with their game time before the clock runs; nothing happens until
            // runUntil reaches them.
            play.tapAt(*c.pressAt, kMiddle);
            // The second press comes while the skip may already be under way. The rows with it
            // still expect the menu and a counter of 2, so it must neither count a start again nor
            // act on the menu in a way that leaves it.
            if (c.pressTwice) play.tapAt(*c.pressAt + 0.05f, kMiddle);
        }
        play.runUntil(c.checkAt);
        EXPECT_EQ(run.scene().name(), c.scene) << c.what;
        EXPECT_EQ(play.savedInt("RateIt"), c.rateIt) << c.what;
        // The wrap in std::string makes this a comparison of characters; two const char pointers
        // would be compared by address.
        if (std::string(c.scene) != "Opening") {  // the start values are in by the logo or a skip
            EXPECT_EQ(play.savedInt("Pack1"), 1) << c.what;
            EXPECT_EQ(play.savedInt("Pack2"), 1) << c.what;
            EXPECT_TRUE(play.hasSaved("SysCall")) << c.what;
            EXPECT_TRUE(play.hasSaved("RatePuzzle")) << c.what;
        }
    }
}

// Enter and the pad's A button go through the same two situations as the press: ignored without an
// earlier start, skipping to the menu with one.
TEST_F(StartupTest, AKeyOrAPadButtonSkipsAsAPressDoes) {
    const struct {
        const char* what;
        std::optional<int> startsBefore;
        bool pad;
        float keyAt;
        const char* scene;
    } cases[] = {
        {"first start, Enter on the splash", std::nullopt, false, 1.0f, "Opening"},
        {"first start, A on the logo", std::nullopt, true, 6.0f, "LogoGame"},
        {"second start, Enter on the splash", 1, false, 1.0f, "StartGame"},
        {"second start, A on the logo", 1, true, 6.0f, "StartGame"},
    };
    for (const auto& c : cases) {
        platform::Engine run;
        scenes::registerScenes(run.sceneRegistry(), assets);
        platform::HeadlessDriver play{run};
        if (c.startsBefore) run.store().setInt("RateIt", *c.startsBefore);
        ASSERT_TRUE(play.load("Opening"));
        if (c.pad) play.buttonAt(c.keyAt, platform::KeyName::ButtonA);
        else play.keyAt(c.keyAt, {platform::KeyName::Enter, false, false});
        // The check comes 0.2 s after the key, at 1.2 s or 6.2 s. Both are far from the timed
        // changes near 5 s and 11.5 s, so a new scene here can only be the key's doing.
        play.runUntil(c.keyAt + 0.2f);
        EXPECT_EQ(run.scene().name(), c.scene) << c.what;
        // While the splash is still up the start values are not written yet, so Pack1 reads as 0;
        // once the logo or the menu is reached it is 1.
        EXPECT_EQ(play.savedInt("Pack1"), std::string(c.scene) == "Opening" ? 0 : 1) << c.what;
    }
}

TEST_F(StartupTest, TheSkipHintIsShownOnlyWhenAPressSkips) {
    for (const bool returning : {false, true}) {
        platform::Engine run;
        scenes::registerScenes(run.sceneRegistry(), assets);
        platform::HeadlessDriver play{run};
        // Any count of earlier starts should do; 4 shows that the hint is not tied to the second
        // start alone.
        if (returning) run.store().setInt("RateIt", 4);
        for (const char* scene : {"Opening", "LogoGame"}) {
            ASSERT_TRUE(play.load(scene));
            play.step(2);
            const platform::SceneObject* const hint = play.object("Canvas/SkipHint");
            // The hint object has to exist in both cases. Only its active state tells a returning
            // player from a new one, so a missing object is a failure and not a hidden hint.
            ASSERT_NE(hint, nullptr) << scene;
            EXPECT_EQ(hint->activeInHierarchy(), returning) << scene;
        }
    }
}

// The maker's mark on a light ground, then the game's title on the dark one: no line and no ground in common
// but the skip hint.
TEST_F(StartupTest, TheSplashAndTheTitleAreTwoDifferentScreens) {
    // Collects the distinct texts a scene shows, with its background colour. The load is checked
    // with EXPECT because ASSERT returns without a value and cannot be used in a lambda that
    // returns one.
    const auto shownTexts = [this](const char* scene) {
        EXPECT_TRUE(driver.load(scene));
        driver.step(1);
        std::set<std::string> texts;
        engine.scene().forEachObject([&texts](platform::SceneObject& object) {
            // Objects without a Text, or hidden by themselves or a parent, are passed over. The
            // store holds no earlier start here, so the skip hint is inactive and stays out of
            // both sets.
            if (const auto* text = object.getComponent<platform::Text>(); text && object.activeInHierarchy())
                texts.insert(text->text);
        });
        return std::pair{texts, engine.camera().backgroundColor};
    };
    const auto [splash, splashGround] = shownTexts("Opening");
    const auto [title, titleGround] = shownTexts("LogoGame");
    EXPECT_TRUE(splash.contains("Zenvi Games"));
    EXPECT_TRUE(title.contains("Zenvi Puzzles"));
    std::vector<std::string> common;
    // set_intersection needs both ranges sorted, which std::set provides by its iteration order.
    std::set_intersection(splash.begin(), splash.end(), title.begin(), title.end(), std::back_inserter(common));
    EXPECT_TRUE(common.empty()) << (common.empty() ? "" : common.front());
    // Red alone is compared: a difference in one channel is enough to make the two grounds
    // different.
    EXPECT_NE(splashGround.r, titleGround.r);
}

// A saved 1 mutes and a saved 0 gives full volume. Each of those rows starts from the opposite
// volume, so a scene that leaves the volume untouched fails; the two rows with 2 start from 0 and
// from 1 and must keep what they had.
TEST_F(StartupTest, TheSavedSoundSwitchHoldsInEveryScene) {
    const struct {
        const char* scene;
        int saved;
        float volumeBefore;
        float expected;
    } cases[] = {
        {"Opening", 1, 1.0f, 0.0f},   {"LogoGame", 1, 1.0f, 0.0f}, {"1-1x2", 1, 1.0f, 0.0f},
        {"Levels3", 1, 1.0f, 0.0f},   {"Showcase", 1, 1.0f, 0.0f}, {"1GameHard", 1, 1.0f, 0.0f},
        {"Opening", 0, 0.0f, 1.0f},   {"LogoGame", 0, 0.0f, 1.0f},
        {"Opening", 2, 0.0f, 0.0f},   {"Opening", 2, 1.0f, 1.0f},  // any other value leaves the volume alone
    };
    for (const auto& c : cases) {
        engine.store().setInt("Sound", c.saved);
        engine.audio().setGlobalVolume(c.volumeBefore);
        ASSERT_TRUE(driver.load(c.scene));
        driver.step(1);
        EXPECT_EQ(engine.audio().globalVolume(), c.expected) << c.scene << " with Sound = " << c.saved;
        // Applying the switch must not rewrite it, not even the odd value 2.
        EXPECT_EQ(driver.savedInt("Sound"), c.saved) << c.scene;
    }
}

TEST_F(StartupTest, QuittingFromAnySceneForgetsTheMenuChoice) {
    for (const char* scene : {"1-1x2", "2-3x4H", "1-1x6", "Levels1", "Showcase", "1GameEasy", "Jigsaw", "Opening",
                              "LogoGame", "StartGame"}) {
        platform::Engine run;
        scenes::registerScenes(run.sceneRegistry(), assets);
        platform::HeadlessDriver play{run};
        run.store().setInt("MenuScreen", 1);
        ASSERT_TRUE(play.load(scene));
        play.step(3);
        // This guards the check after the quit: if loading or running the scene had already
        // cleared the choice, the 0 below would prove nothing about quitting.
        ASSERT_EQ(play.savedInt("MenuScreen"), 1) << scene << ": the choice lasts while the game runs";
        run.quit();
        EXPECT_EQ(play.savedInt("MenuScreen"), 0) << scene;
    }
}

TEST_F(StartupTest, AQuitDuringTheFirstStartLeavesOnlyTheStartValuesSaved) {
    ASSERT_TRUE(driver.load("Opening"));
    // At 7 s the splash has ended by itself and the menu is still to come, so the start values are
    // written and no menu has run.
    driver.runUntil(7.0f);
    ASSERT_EQ(sceneName(), "LogoGame");
    engine.quit();
    std::vector<std::string> keys;
    for (const platform::StoreEntry& entry : engine.store().entries()) keys.push_back(entry.key);
    // The list is exact and in key order, as entries() returns it. MenuScreen is absent:
    // forgetting a choice that was not made must not leave a key behind.
    EXPECT_EQ(keys, (std::vector<std::string>{"Pack1", "Pack2", "RateIt", "RatePuzzle", "SysCall"}));
}

}  // namespace
}  // namespace zenvi::testing
