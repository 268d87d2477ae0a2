// The idle wait: a resting game sleeps until the next thing due and wakes exactly then, or at once for input.
#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/frame_pacer.h"
#include "platform/headless/headless_driver.h"
#include "platform/scene_object.h"
#include "platform/widgets.h"
#include "progress/count_plus.h"
#include "puzzle/progress_controller.h"
#include "puzzle/time_text.h"
#include "scenes/game_assets.h"
#include "scenes/scene_catalog.h"

namespace zenvi::testing {
namespace {

using platform::FrameOutlook;
using platform::FramePacer;
using Clock = FramePacer::Clock;
using std::chrono::duration;
using std::chrono::milliseconds;

// A clock that moves only when the loop sleeps or waits, and input that arrives at a set moment.
struct FakeTime {
    Clock::time_point now{};
    std::optional<Clock::time_point> inputAt;
    int waits = 0;

    platform::PacerWaits waits_() {
        return {[this] { return now; }, [this](Clock::time_point until) { now = std::max(now, until); },
                [this](Clock::time_point until) {
                    ++waits;
                    if (inputAt && *inputAt <= until) {
                        now = std::max(now, *inputAt);
                        inputAt.reset();
                        return true;
                    }
                    now = std::max(now, until);
                    return false;
                }};
    }
    double seconds() const { return duration<double>(now.time_since_epoch()).count(); }
};

FrameOutlook outlookOf(platform::Engine& engine) {
    return {engine.clock().preciseTime(), engine.earliestChange(), engine.clock().timeScale(),
            engine.clock().targetFrameRate()};
}

// Wakes once after a wait of game time and notes when.
class Sleeper final : public platform::ComponentOf<Sleeper> {
  public:
    static constexpr std::string_view kClassName = "Sleeper";
    using ComponentOf::ComponentOf;
    float seconds = 1.25f;
    std::optional<double> wokeAt;

  protected:
    void onStart() override { startRoutine(sleep()); }

  private:
    platform::Routine sleep() {
        co_await platform::WaitSeconds{seconds};
        wokeAt = engine().clock().preciseTime();
    }
};

struct IdleWaitTest : ::testing::Test {
    platform::Engine engine;
    FakeTime time;
    Sleeper* sleeper = nullptr;

    void SetUp() override {
        engine.sceneRegistry().add(
            "rest", [&](platform::Scene& s) { sleeper = &s.createObject("a").addComponent<Sleeper>(); });
        engine.loadSceneNow("rest");
    }
};

TEST_F(IdleWaitTest, ARoutinesWakeUpEndsTheSleepOnTimeAndResumesItInThatFrame) {
    FramePacer pacer(time.waits_());
    int frames = 0;
    while (!sleeper->wokeAt && frames < 1000) {
        engine.step(pacer.beginFrame());
        ++frames;
        if (!sleeper->wokeAt) pacer.endFrame(outlookOf(engine));
    }
    ASSERT_TRUE(sleeper->wokeAt);
    EXPECT_GE(*sleeper->wokeAt, 1.25);
    EXPECT_LT(*sleeper->wokeAt, 1.25 + 1e-3);
    EXPECT_GE(time.seconds(), 1.25);
    EXPECT_LT(time.seconds(), 1.25 + 1e-3);
    // A handful of settling frames, then one sleep to the wake-up: not 75 frames at 60 a second.
    EXPECT_LE(frames, 6);
}

TEST_F(IdleWaitTest, InputEndsTheSleepWithACatchUpFrameAtItsMomentAndIsTakenOneFrameLater) {
    sleeper->seconds = 5.0f;
    FramePacer pacer(time.waits_());
    const Clock::time_point input = Clock::time_point{} + milliseconds(400);
    time.inputAt = input;
    bool catchUp = false;
    for (int frame = 0; frame < 100 && !catchUp; ++frame) {
        engine.step(pacer.beginFrame());
        catchUp = pacer.endFrame(outlookOf(engine));
    }
    ASSERT_TRUE(catchUp);
    EXPECT_EQ(time.now, input);
    const float catchUpLength = pacer.beginFrame();
    engine.step(catchUpLength);
    EXPECT_NEAR(engine.clock().preciseTime(), 0.4, 1e-6);  // the game clock ran through the sleep
    EXPECT_FALSE(pacer.endFrame(outlookOf(engine)));
    EXPECT_EQ(time.now, input + std::chrono::duration_cast<Clock::duration>(duration<double>(1.0 / 60.0)));
    engine.input().pressPointer({10.0f, 10.0f});
    engine.step(pacer.beginFrame());
    EXPECT_EQ(engine.earliestChange(), platform::kChangesEveryFrame);
}

TEST_F(IdleWaitTest, WorkPostedFromOutsideKeepsTheNextFrameDue) {
    for (int i = 0; i < 5; ++i) engine.step(1.0f / 60.0f);
    ASSERT_GT(engine.earliestChange(), engine.clock().preciseTime());
    engine.mainThread().post([] {});
    EXPECT_EQ(engine.earliestChange(), platform::kChangesEveryFrame);
    engine.step(1.0f / 60.0f);
    EXPECT_EQ(engine.earliestChange(), platform::kChangesEveryFrame);  // and a frame to settle after it ran
}

TEST(IdleDeadlineTest, FromTheEnginesEarliestChange) {
    FakeTime time;
    const FramePacer pacer(time.waits_());
    const Clock::time_point start = time.now;
    const auto at = [&](double seconds) {
        return start + std::chrono::ceil<Clock::duration>(duration<double>(seconds)) +
               std::chrono::microseconds(2);
    };
    struct Case {
        FrameOutlook outlook;
        Clock::time_point expected;
    };
    const Case cases[] = {
        {{10.0, platform::kChangesEveryFrame, 1.0f, 60}, start},      // something moves
        {{10.0, 10.0, 1.0f, 60}, start},                              // due now
        {{10.0, 10.5, 1.0f, 60}, at(0.5)},                            // due in half a second
        {{10.0, 10.25, 0.5f, 60}, at(0.5)},                           // slowed: twice as far in real time
        {{10.0, 10.25, 2.0f, 60}, at(0.125)},                         // sped up
        {{10.0, 30.0, 1.0f, 60}, start + FramePacer::kLongestSleep},  // far off: the heartbeat
        {{10.0, platform::kNoChangeDue, 1.0f, 60}, start + FramePacer::kLongestSleep},
        {{10.0, 10.5, 0.0f, 60}, start + FramePacer::kLongestSleep},  // paused: game time stands
    };
    for (const Case& c : cases) {
        const Clock::time_point got = pacer.idleDeadline(c.outlook);
        EXPECT_NEAR(duration<double>(got - c.expected).count(), 0.0, 2e-9)
            << "change " << c.outlook.earliestChange << " at scale " << c.outlook.timeScale;
    }
}

TEST(ClockTextChangeTest, TheNextHalfSecondOrMinute) {
    struct Case {
        float seconds;
        float next;
    };
    const Case cases[] = {
        {0.0f, 0.5f},   {0.2f, 0.5f},     {0.5f, 1.5f},
        {1.49f, 1.5f},  {58.7f, 59.5f},   {59.5f, 60.0f},  // "0:60" until the minute, then "1:0"
        {60.0f, 60.5f}, {119.6f, 120.0f}, {-1.0f, -1.0f},
    };
    for (const Case& c : cases) {
        EXPECT_FLOAT_EQ(puzzle::nextClockTextChange(c.seconds), c.next) << c.seconds;
        if (c.seconds < 0.0f) continue;
        // The text holds up to the change and differs at it.
        EXPECT_EQ(puzzle::clockText(std::nextafter(c.next, 0.0f)), puzzle::clockText(c.seconds)) << c.seconds;
        EXPECT_NE(puzzle::clockText(c.next), puzzle::clockText(c.seconds)) << c.seconds;
    }
}

// A real puzzle, its clock running and nothing else moving: each change of the clock's text comes in a frame
// of its own, right on its moment, and the game sleeps in between.
TEST(IdleWaitPuzzleTest, TheRunningClockWakesTheGameForEachNewTextExactlyOnTime) {
    scenes::GameAssets assets;
    platform::Engine engine;
    platform::HeadlessDriver driver{engine};
    progress::CountPlus::curCount = 0;
    scenes::registerScenes(engine.sceneRegistry(), assets);
    ASSERT_TRUE(driver.load("3-5x2"));
    driver.runFor(8.0f);  // past the help, the shuffle and the hand-over
    const platform::Text* const timer = driver.object("Timer")->getComponent<platform::Text>();
    const puzzle::ProgressController* controller = nullptr;
    engine.scene().forEachObject([&](platform::SceneObject& o) {
        for (const auto& c : o.components())
            if (auto* p = dynamic_cast<const puzzle::ProgressController*>(c.get())) controller = p;
    });
    ASSERT_NE(timer, nullptr);
    ASSERT_NE(controller, nullptr);

    FakeTime time;
    FramePacer pacer(time.waits_());
    std::string shown = timer->text;
    int changes = 0;
    int frames = 0;
    double lastChange = 0.0;
    while (changes < 3 && frames < 200) {
        const float before = engine.clock().time() - controller->startTime;
        engine.step(pacer.beginFrame());
        ++frames;
        const double now = engine.clock().preciseTime();
        if (timer->text != shown) {
            const double due = controller->startTime + puzzle::nextClockTextChange(before);
            EXPECT_GE(now, due - 1e-6) << timer->text;
            EXPECT_LT(now, due + 1e-3) << timer->text;
            EXPECT_EQ(timer->text, puzzle::clockText(engine.clock().time() - controller->startTime));
            if (changes > 0) EXPECT_NEAR(now - lastChange, 1.0, 1e-3);
            shown = timer->text;
            lastChange = now;
            ++changes;
        }
        pacer.endFrame(outlookOf(engine));
    }
    EXPECT_EQ(changes, 3);
    EXPECT_LE(frames, 12);  // the settling frames and one a change, not 60 a second
}

}  // namespace
}  // namespace zenvi::testing
