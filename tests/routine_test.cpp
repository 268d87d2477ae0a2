// Timed routines: waits in game time, frame and end-of-frame resumption, and their end with the object.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "probe.h"

namespace zenvi::testing {
namespace {

using platform::Engine;
using platform::Routine;
using platform::Scene;
using platform::SceneObject;
using platform::WaitEndOfFrame;
using platform::WaitFrame;
using platform::WaitSeconds;
using ::testing::ElementsAre;

// Checks when coroutines resume by having them write lines to a journal while the engine is
// stepped by hand. Stepper's lines carry the frame number and the renderer adds "draw" to the same
// journal, so the order of lines shows the order of events inside a frame. SetUp leaves the engine
// at frame 1 with an empty journal, which is where the expected frame numbers start.
constexpr float kFrame = 1.0f / 60.0f;

// Counts how far its routine has come; the routine is a member coroutine, as in game components.
class Stepper final : public platform::ComponentOf<Stepper> {
public:
    static constexpr std::string_view kClassName = "Stepper";
    Stepper(SceneObject& owner, Journal& journal) : ComponentOf(owner), journal_(&journal) {}

    // Writes one line before each wait and one after the last, so `times` waits give `times` + 1
    // lines. The first is written inside startRoutine, before any frame is stepped.
    Routine waits(float seconds, int times) {
        for (int i = 0; i < times; ++i) {
            journal_->push_back("wait " + std::to_string(i) + " at frame " + frame());
            co_await WaitSeconds{seconds};
        }
        journal_->push_back("done at frame " + frame());
    }
    Routine frames() {
        journal_->push_back("first at frame " + frame());
        co_await WaitFrame{};
        journal_->push_back("next at frame " + frame());
        co_await WaitEndOfFrame{};
        journal_->push_back("end of frame " + frame());
    }

private:
    std::string frame() const { return std::to_string(engine().clock().frameCount()); }
    Journal* journal_;
};

// Notes each draw, so end-of-frame resumption can be seen to come after it.
class NotingRenderer final : public platform::Renderer {
public:
    explicit NotingRenderer(Journal& journal) : journal_(&journal) {}
    void draw(Scene&) override { journal_->push_back("draw"); }

private:
    Journal* journal_;
};

// Hides its own object from inside its routine.
struct Hider final : platform::ComponentOf<Hider> {
    static constexpr std::string_view kClassName = "Hider";
    using ComponentOf::ComponentOf;
    Routine hideLater() {
        co_await WaitFrame{};
        // The coroutine is still running here, so its frame must not be destroyed until it
        // suspends at the next co_await.
        sceneObject().setActive(false);
        co_await WaitFrame{};
        ADD_FAILURE() << "resumed after its object was hidden";
    }
};

struct RoutineTest : ::testing::Test {
    // Declared before the engine, because the renderer made in the engine's initialiser keeps a
    // pointer to it and must be gone first.
    Journal journal;
    Engine engine{[this] {
        platform::EngineSetup setup;
        setup.renderer = std::make_unique<NotingRenderer>(journal);
        return setup;
    }()};
    // Set when scene "s" is built and owned by that scene, so it must not be used once another
    // scene has replaced it.
    Stepper* stepper = nullptr;

    void SetUp() override {
        engine.sceneRegistry().add("s", [&](Scene& s) { stepper = &s.createObject("a").addComponent<Stepper>(journal); });
        engine.sceneRegistry().add("other", [](Scene& s) { s.createObject("b"); });
        engine.loadSceneNow("s");
        // Brings the frame count to 1; the clear below drops this step's "draw".
        engine.step(kFrame);
        journal.clear();
    }
    // Empties the journal as well, so a second call in a test returns only what was written since
    // the first.
    Journal withoutDraws() {
        Journal out;
        for (auto& line : journal)
            if (line != "draw") out.push_back(line);
        journal.clear();
        return out;
    }
};

TEST_F(RoutineTest, RunsAtOnceThenResumesWhenGameTimeHasPassed) {
    stepper->startRoutine(stepper->waits(0.1f, 2));  // 0.1 s is six frames of 1/60
    for (int i = 0; i < 12; ++i) engine.step(kFrame);
    // Started at frame 1, the two waits of six frames end at 7 and 13.
    EXPECT_THAT(withoutDraws(), ElementsAre("wait 0 at frame 1", "wait 1 at frame 7", "done at frame 13"));
}

TEST_F(RoutineTest, PauseScaleStretchesWaitsTenThousandfold) {
    engine.clock().setTimeScale(0.0001f);
    stepper->startRoutine(stepper->waits(0.1f, 1));
    for (int i = 0; i < 600; ++i) engine.step(kFrame);  // ten seconds of real time: 1 ms of game time
    EXPECT_THAT(withoutDraws(), ElementsAre("wait 0 at frame 1"));
    engine.clock().setTimeScale(1.0f);
    // 1 ms of the 100 has passed by frame 601. Five full frames bring it to about 84 ms and the
    // sixth to 101, hence frame 607. The new scale applies to a wait already begun.
    for (int i = 0; i < 6; ++i) engine.step(kFrame);
    EXPECT_THAT(withoutDraws(), ElementsAre("done at frame 607"));
}

TEST_F(RoutineTest, ZeroWaitStillResumesInALaterFrame) {
    stepper->startRoutine(stepper->waits(0.0f, 1));
    // Checked before stepping: even a zero wait must suspend and not run on inside startRoutine.
    EXPECT_THAT(withoutDraws(), ElementsAre("wait 0 at frame 1"));
    engine.step(kFrame);
    EXPECT_THAT(withoutDraws(), ElementsAre("done at frame 2"));
}

TEST_F(RoutineTest, FrameAndEndOfFrameWaits) {
    stepper->startRoutine(stepper->frames());
    engine.step(kFrame);
    // Reads the journal with its draws, since the point is that a frame wait resumes before the
    // draw and an end-of-frame wait after it.
    EXPECT_THAT(journal, ElementsAre("first at frame 1", "next at frame 2", "draw", "end of frame 2"));
}

TEST_F(RoutineTest, EndsWhenItsObjectIsHiddenAndDoesNotComeBack) {
    stepper->startRoutine(stepper->waits(0.1f, 3));
    stepper->sceneObject().setActive(false);
    // The first wait would be due at frame 7, while the object is hidden. The 30 frames after
    // showing it again would expose a routine that was only paused.
    for (int i = 0; i < 10; ++i) engine.step(kFrame);
    stepper->sceneObject().setActive(true);
    for (int i = 0; i < 30; ++i) engine.step(kFrame);
    EXPECT_THAT(withoutDraws(), ElementsAre("wait 0 at frame 1"));
}

TEST_F(RoutineTest, EndsWithTheSceneAndItsObject) {
    stepper->startRoutine(stepper->waits(0.1f, 3));
    engine.loadScene("other");
    // Three waits need 18 frames, so a surviving routine would have written more lines by now.
    for (int i = 0; i < 30; ++i) engine.step(kFrame);
    EXPECT_THAT(withoutDraws(), ElementsAre("wait 0 at frame 1"));
}

TEST_F(RoutineTest, ARoutineMayHideItsOwnObject) {
    auto& hider = engine.scene().createObject("h").addComponent<Hider>();
    hider.startRoutine(hider.hideLater());
    // The first step hides the object; the others give the second wait its chance to resume
    // wrongly.
    for (int i = 0; i < 5; ++i) engine.step(kFrame);
    EXPECT_FALSE(engine.scene().findIncludingInactive("h")->activeSelf());
}

}  // namespace
}  // namespace zenvi::testing
