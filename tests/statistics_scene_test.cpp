// The statistics in a running engine: the recorder counts each play once on the calendar's day, a replay in
// the same scene again, and the statistics screen rests once it is shown.
#include <gtest/gtest.h>

#include <memory>

#include "engine_with_fakes.h"
#include "platform/calendar.h"
#include "platform/engine.h"
#include "platform/headless/headless_driver.h"
#include "platform/scene.h"
#include "progress/play_stats.h"
#include "progress/play_stats_recorder.h"
#include "scenes/game_assets.h"
#include "scenes/scene_catalog.h"
#include "screen_audit_game.h"

namespace zenvi::testing {
namespace {

constexpr platform::DayNumber kFirstDay = 20500;

struct RecorderTest : ::testing::Test {
    platform::FixedCalendar* calendar = nullptr;  // owned by the engine
    std::unique_ptr<platform::Engine> engine;
    progress::PlayStatsRecorder* recorder = nullptr;
    bool won = false;

    void SetUp() override {
        platform::Services services;
        auto owned = std::make_unique<platform::FixedCalendar>(kFirstDay);
        calendar = owned.get();
        services.calendar = std::move(owned);
        engine = std::make_unique<platform::Engine>(withServices(std::move(services)));
        engine->sceneRegistry().add("play", [this](platform::Scene& scene) {
            recorder = &scene.createObject("Recorder").addComponent<progress::PlayStatsRecorder>();
            recorder->grid = progress::StatsGrid::Jigsaw;
            recorder->finished = [this] { return won; };
        });
        ASSERT_TRUE(engine->loadSceneNow("play"));
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) engine->step(0.5f);
    }
    progress::PlayTallies tallies() const {
        return progress::readTallies(engine->store(), calendar->today());
    }
};

TEST_F(RecorderTest, AWinIsCountedOnceAndAReplayCountsAgainOnItsOwnDay) {
    frames(4);  // two seconds of play
    EXPECT_EQ(tallies().finishes, 0);
    won = true;
    frames(6);  // the won picture stays: still one finish
    progress::PlayTallies after = tallies();
    EXPECT_EQ(after.finishes, 1);
    const progress::GridTally& jigsaw = after.grids[static_cast<std::size_t>(progress::StatsGrid::Jigsaw)];
    EXPECT_NEAR(jigsaw.bestSeconds, 2.5f, 0.51f) << "the recorder timed the play from its start";

    calendar->setToday(kFirstDay + 1);
    won = false;  // a new cut in the same scene
    frames(2);
    won = true;
    frames(2);
    after = tallies();
    EXPECT_EQ(after.finishes, 2);
    EXPECT_EQ(after.streak.current, 2);
    EXPECT_EQ(progress::finishesPerDay(engine->store(), kFirstDay + 1, 2), (std::vector<std::int32_t>{1, 1}));
    EXPECT_NEAR(after.grids[static_cast<std::size_t>(progress::StatsGrid::Jigsaw)].bestSeconds, 1.0f, 0.51f)
        << "the replay is timed from the new cut";
}

// Enter presses the focused page switch; the focus then waits on the switch back, so Enter turns back again.
TEST(StatisticsScene, RestsOnceShownAndItsSwitchTurnsThePagesByKeys) {
    scenes::GameAssets assets;
    platform::Engine engine;
    platform::HeadlessDriver driver{engine};
    scenes::registerScenes(engine.sceneRegistry(), assets);
    ASSERT_TRUE(driver.load("Statistics"));
    driver.runFor(2.0f);
    EXPECT_EQ(engine.earliestChange(), platform::kNoChangeDue);
    const auto totalsShown = [&] {
        return engine.scene().findIncludingInactive("Totals")->activeInHierarchy();
    };
    const auto chartsShown = [&] {
        return engine.scene().findIncludingInactive("Charts")->activeInHierarchy();
    };
    ASSERT_TRUE(totalsShown());
    EXPECT_FALSE(chartsShown());
    const platform::KeyPress enter{platform::KeyName::Enter, false, false};
    driver.keyAt(engine.clock().time(), enter);
    driver.runFor(0.3f);
    EXPECT_FALSE(totalsShown());
    EXPECT_TRUE(chartsShown());
    driver.keyAt(engine.clock().time(), enter);
    driver.runFor(0.3f);
    EXPECT_TRUE(totalsShown());
    EXPECT_FALSE(chartsShown());
    EXPECT_EQ(engine.scene().name(), "Statistics");
}

// Each kind of puzzle, solved in its real scene, adds one finish to its grid; the ones with no best time of
// their own are flagged solved.
TEST(StatisticsScene, EveryKindOfPuzzleCountsItsFinish) {
    struct Case {
        const char* scene;
        const char* grid;
        bool jigsaw;
        const char* doneKey;
    };
    for (const Case c : {Case{"1-1x3H", "x3H", false, nullptr}, Case{"1GameEasy", "showcase", false, nullptr},
                         Case{"6GameEasy4x4", "showcase", false, "Stat.done.6GameEasy4x4"},
                         Case{"Jigsaw", "jigsaw", true, "Stat.done.Jigsaw"}}) {
        audit::AuditedGame game;
        game.open(c.scene);
        game.wait(4.0f);
        c.jigsaw ? game.solveJigsaw() : game.solveGrid();
        game.wait(3.0f);
        const platform::SavedState& store = game.engine().store();
        EXPECT_EQ(store.getInt("Stat.finishes"), 1) << c.scene;
        EXPECT_EQ(store.getInt(std::string("Stat.n.") + c.grid), 1) << c.scene;
        if (c.doneKey != nullptr) EXPECT_EQ(store.getInt(c.doneKey), 1) << c.scene;
        if (!c.jigsaw) EXPECT_GT(store.getFloat(std::string("Stat.t.") + c.grid), 0.0f) << c.scene;
    }
}

}  // namespace
}  // namespace zenvi::testing
