// Analytics start-up: the dependency check, collection switched on, the failure line; and the menu's events.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include "menu/check_menu.h"
#include "menu/fire_enabled.h"
#include "menu/fire_test.h"
#include "platform/engine.h"
#include "platform/fake_services.h"
#include "engine_with_fakes.h"

namespace zenvi::testing {
namespace {

using platform::DependencyStatus;
using platform::Engine;
using platform::LogLevel;
using platform::Scene;
using ::testing::ElementsAre;
using ::testing::ElementsAreArray;

// Runs the menu's analytics components against a fake service whose dependency checks finish when
// a test says so. A test loads a small scene, completes the checks with a chosen status, then
// steps the engine and reads the fake's counters and the captured log. Two paths are kept apart:
// the failure line is logged at once on the completing thread, while collection is switched on in
// the engine's next step. The members depend on their order: the engine takes the services out of
// the fakes, and the log capture attaches to the engine.
struct AnalyticsStartupTest : ::testing::Test {
    platform::FakeServices fakes;  // the engine owns the fakes; these typed pointers only observe them
    Engine engine{withServices(std::move(fakes.services))};
    platform::LogCapture log{engine.log()};

    // Uses one fixed name, so a second call puts a new scene in place of the loaded one. A failed
    // ASSERT_TRUE leaves only this helper; the test body carries on.
    void load(std::function<void(Scene&)> build) {
        engine.sceneRegistry().add("here", std::move(build));
        ASSERT_TRUE(engine.loadSceneNow("here"));
    }
    std::vector<std::string> errorLines() const {
        std::vector<std::string> texts;
        for (const platform::LogLine& line : log.lines())
            if (line.level == LogLevel::Error) texts.push_back(line.text);
        return texts;
    }
};

TEST_F(AnalyticsStartupTest, CollectionIsEnabledOnceAndAFailedCheckIsOneErrorLine) {
    struct Case {
        DependencyStatus status;
        std::vector<std::string> errors;
    };
    // The last case has no enumerator of its own, so the text must fall back to the number:
    // "unknown (42)".
    const std::vector<Case> cases = {
        {DependencyStatus::Available, {}},
        {DependencyStatus::Missing, {"Could not resolve all Analytics dependencies: missing"}},
        {DependencyStatus::UpdateRequired, {"Could not resolve all Analytics dependencies: update required"}},
        {static_cast<DependencyStatus>(42), {"Could not resolve all Analytics dependencies: unknown (42)"}},
    };
    for (const Case& c : cases) {
        // The fake lives through all the cases and its counters run on, so each case measures from
        // where the last one ended.
        const int enabledBefore = fakes.analytics->collectionEnabledCalls();
        const int checksBefore = fakes.analytics->checksStarted();
        log.clear();
        load([](Scene& s) {
            platform::SceneObject& service = s.createObject("Analytics");
            service.addComponent<menu::FireEnabled>();
            service.addComponent<menu::FireTest>();
        });
        EXPECT_EQ(fakes.analytics->checksStarted(), checksBefore + 2) << static_cast<int>(c.status);
        ASSERT_TRUE(fakes.analytics->completeChecks(c.status));
        // Collection waits for the main thread's next drain; the line does not.
        EXPECT_EQ(fakes.analytics->collectionEnabledCalls(), enabledBefore) << static_cast<int>(c.status);
        // Three frames rather than one show that collection is switched on once and not again, and
        // for a failing status too.
        for (int frame = 0; frame < 3; ++frame) engine.step(0.25f);
        EXPECT_EQ(fakes.analytics->collectionEnabledCalls(), enabledBefore + 1) << static_cast<int>(c.status);
        EXPECT_EQ(fakes.analytics->checksStarted(), checksBefore + 2) << static_cast<int>(c.status);
        // Together with the next check: no line besides the expected one, and that one at Error
        // level.
        EXPECT_THAT(log.texts(), ElementsAreArray(c.errors)) << static_cast<int>(c.status);
        EXPECT_THAT(errorLines(), ElementsAreArray(c.errors)) << static_cast<int>(c.status);
    }
}

TEST_F(AnalyticsStartupTest, FireTestLogsFromTheCompletingThreadEvenAfterItsSceneIsGone) {
    for (const bool sceneGone : {false, true}) {
        log.clear();
        load([](Scene& s) { s.createObject("Analytics").addComponent<menu::FireTest>(); });
        if (sceneGone) load([](Scene&) {});
        std::thread completer([this] { fakes.analytics->completeChecks(DependencyStatus::Failed); });
        // Joining first makes the other thread's line visible here. No engine step runs in
        // between, so the line can't have waited for the main thread.
        completer.join();
        EXPECT_THAT(errorLines(), ElementsAre("Could not resolve all Analytics dependencies: failed"))
            << (sceneGone ? "scene gone" : "scene still loaded");
    }
}

TEST_F(AnalyticsStartupTest, FireEnabledCompletedOnAnotherThreadEnablesAtTheNextFrame) {
    load([](Scene& s) { s.createObject("Analytics").addComponent<menu::FireEnabled>(); });
    std::thread completer([this] { fakes.analytics->completeChecks(DependencyStatus::Available); });
    completer.join();
    EXPECT_EQ(fakes.analytics->collectionEnabledCalls(), 0);
    // A frame of no length is enough: the switch-on waits for a step, not for time to pass.
    engine.step(0.0f);
    EXPECT_EQ(fakes.analytics->collectionEnabledCalls(), 1);
}

TEST_F(AnalyticsStartupTest, SaveHardTwiceLogsTwoHardPuzzleEvents) {
    menu::CheckMenu* check = nullptr;
    load([&](Scene& s) {
        check = &s.createObject("Menu").addComponent<menu::CheckMenu>();
        check->KeyID = "Difficulty";
    });
    engine.step(0.0f);
    check->SaveHard();
    check->SaveHard();
    const platform::LoggedEvent hard{"Puzzle", {{"type", "Hard"}}};
    // Equal events are not merged: two calls, two entries.
    EXPECT_THAT(fakes.analytics->events(), ElementsAre(hard, hard));
}

}  // namespace
}  // namespace zenvi::testing
