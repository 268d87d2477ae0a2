// Turning away from a puzzle whose clock runs pauses it as the pause button does; the player resumes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "menu/pause_game.h"
#include "platform/engine.h"
#include "platform/headless/headless_driver.h"
#include "platform/scene_object.h"
#include "platform/widgets.h"
#include "progress/count_plus.h"
#include "scenes/game_assets.h"
#include "scenes/scene_catalog.h"

namespace zenvi::testing {
namespace {

struct FocusPauseTest : ::testing::Test {
    scenes::GameAssets assets;
    platform::Engine engine;
    platform::HeadlessDriver driver{engine};

    void SetUp() override {
        progress::CountPlus::curCount = 0;
        scenes::registerScenes(engine.sceneRegistry(), assets);
    }
    bool cardShown() const {
        const platform::SceneObject* const card = driver.object("Canvas/PauseMenu");
        return card != nullptr && card->activeInHierarchy();
    }
    std::string clockText() const {
        return driver.object("Canvas/PlayScreen/Timer")->getComponent<platform::Text>()->text;
    }
    void turnAway() { engine.services().focus.deliver(platform::FocusChange::Lost); }
    void comeBack() { engine.services().focus.deliver(platform::FocusChange::Regained); }
};

TEST_F(FocusPauseTest, TurningAwayPausesOnlyARunningClock) {
    struct Case {
        const char* scene;
        float at;  // game seconds after the load
        bool pauses;
    };
    const std::vector<Case> cases = {
        {"1-1x2", 1.0f, false},        // the help: no clock yet
        {"1-1x2", 3.5f, true},         // handed over, the clock runs
        {"2-1x6", 3.5f, true},         // a landscape puzzle
        {"1-1x3H", 5.0f, true},        // tiles that swap, after their shuffle
        {"1GameEasy", 1.0f, false},    // a showcase puzzle's help
        {"1GameEasy", 3.5f, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " at " + std::to_string(c.at));
        ASSERT_TRUE(driver.load(c.scene));
        driver.runFor(c.at);
        turnAway();
        EXPECT_EQ(engine.clock().timeScale(), c.pauses ? menu::kPausedTimeScale : menu::kRunningTimeScale);
        EXPECT_EQ(cardShown(), c.pauses);
        comeBack();
        EXPECT_EQ(cardShown(), c.pauses) << "coming back leaves the choice to the player";
    }
}

TEST_F(FocusPauseTest, ThePausedClockStandsStillUntilThePlayerResumes) {
    ASSERT_TRUE(driver.load("1-1x2"));
    driver.runFor(4.0f);
    turnAway();
    const std::string stopped = clockText();
    driver.runFor(0.0005f);  // five real seconds at the pause's time scale
    EXPECT_EQ(clockText(), stopped);
    comeBack();
    driver.object("Canvas/PauseMenu/Panel/ResumeButton")->getComponent<platform::Button>()->click();
    EXPECT_EQ(engine.clock().timeScale(), menu::kRunningTimeScale);
    EXPECT_FALSE(cardShown());
    driver.runFor(2.0f);
    EXPECT_NE(clockText(), stopped) << "the clock runs again";
}

TEST_F(FocusPauseTest, AFinishedPuzzleAndAMenuDoNotPause) {
    ASSERT_TRUE(driver.load("StartGame"));
    driver.runFor(1.0f);
    turnAway();
    EXPECT_EQ(engine.clock().timeScale(), menu::kRunningTimeScale);
    comeBack();
    ASSERT_TRUE(driver.load("1-1x2"));
    driver.runFor(3.5f);
    driver.object("Canvas/PlayScreen")->setActive(false);  // as the finish hides the play bar
    turnAway();
    EXPECT_EQ(engine.clock().timeScale(), menu::kRunningTimeScale);
}

}  // namespace
}  // namespace zenvi::testing
