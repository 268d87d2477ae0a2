// Animator: triggers and transitions, restarts, playback speed, fades, loops and child tracks.
#include <gtest/gtest.h>

#include "platform/animation.h"
#include "platform/engine.h"
#include "platform/sprite_renderer.h"

namespace zenvi::testing {
namespace {

using platform::AnimationClip;
using platform::AnimationTrack;
using platform::Animator;
using platform::Engine;
using platform::Scene;
using platform::SceneObject;
using platform::SpriteRenderer;
using platform::Vec3;

// Checks the animator by building small state machines in a scene, stepping the engine by known
// amounts and reading back the state, its time and what the clip did to the object. In a step a
// waiting transition is taken first, then time advances, then the clip is applied, and the
// expected numbers rest on that order. Most steps are fractions such as 0.25 s, which floats hold
// exactly, so many results can be compared for equality; sums of sixtieths are compared with a
// tolerance.
constexpr float kFrame = 1.0f / 60.0f;

struct AnimatorTest : ::testing::Test {
    Engine engine;
    // Both pointers are set by the scene's builder and belong to the scene, so they hold while it
    // stays loaded.
    Animator* animator = nullptr;
    SpriteRenderer* sprite = nullptr;

    // A panel that is hidden until "Show" fades it in over a second; "Hide" from the shown state
    // fades it out, and a faded-out panel goes back to hidden.
    void SetUp() override {
        // The builder runs inside loadSceneNow, which is why the pointers are ready when SetUp
        // returns.
        engine.sceneRegistry().add("s", [&](Scene& s) {
            SceneObject& panel = s.createObject("Panel");
            sprite = &panel.addComponent<SpriteRenderer>();
            animator = &panel.addComponent<Animator>();
            // Added first, so it is the state the animator starts in. The arguments of fade are
            // start alpha, end alpha and seconds; no length means the panel is simply transparent.
            animator->addState("Hidden", AnimationClip::fade(0.0f, 0.0f, 0.0f)).onTrigger("Show", "Shown");
            animator->addState("Shown", AnimationClip::fade(0.0f, 1.0f, 1.0f)).onTrigger("Hide", "FadingOut");
            // Leaves by itself when the clip has ended, while the two states above wait for a
            // trigger.
            animator->addState("FadingOut", AnimationClip::fade(1.0f, 0.0f, 0.5f)).whenEnded("Hidden");
        });
        ASSERT_TRUE(engine.loadSceneNow("s"));
    }
    float alpha() const { return sprite->color().a; }
    void run(int frames, float seconds = kFrame) {
        for (int i = 0; i < frames; ++i) engine.step(seconds);
    }
};

TEST_F(AnimatorTest, TriggerTakesTheTransitionThenTimeAdvancesAndTheClipApplies) {
    EXPECT_EQ(animator->currentStateName(), "Hidden");
    EXPECT_EQ(alpha(), 0.0f);
    animator->setTrigger("Show");
    EXPECT_TRUE(animator->isTriggerSet("Show"));
    // One step both enters "Shown" and plays 0.25 s of its one-second fade, so time and alpha are
    // both 0.25.
    engine.step(0.25f);
    EXPECT_EQ(animator->currentStateName(), "Shown");
    EXPECT_FALSE(animator->hasPendingTrigger());
    // The new state already ran for the frame in which it was entered.
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 0.25f);
    EXPECT_FLOAT_EQ(alpha(), 0.25f);
}

TEST_F(AnimatorTest, TriggerStaysSetUntilATransitionUsesIt) {
    animator->setTrigger("Hide");  // the hidden state has no use for it
    run(10);
    EXPECT_EQ(animator->currentStateName(), "Hidden");
    EXPECT_TRUE(animator->isTriggerSet("Hide"));
    // play() changes the state but leaves the waiting "Hide" set, so the very next frame takes the
    // transition out of "Shown".
    animator->play("Shown");
    run(1);
    EXPECT_EQ(animator->currentStateName(), "FadingOut");
    EXPECT_FALSE(animator->isTriggerSet("Hide"));

    animator->setTrigger("Show");
    animator->resetTrigger("Show");
    EXPECT_FALSE(animator->hasPendingTrigger());
}

TEST_F(AnimatorTest, AnyStateTransitionLeavesWhicheverStatePlays) {
    // Neither "Shown" nor the other states name "Reset" themselves; the transition applies from
    // whichever one is playing.
    animator->addAnyStateTransition("Reset", "Hidden");
    animator->play("Shown");
    run(5);
    animator->setTrigger("Reset");
    run(1);
    EXPECT_EQ(animator->currentStateName(), "Hidden");
    EXPECT_FALSE(animator->hasPendingTrigger());
}

TEST_F(AnimatorTest, PlayRestartsTheStateAndEnablingStartsOverInTheDefault) {
    animator->play("Shown");
    // 30 frames of 1/60 s make half of the one-second fade, give or take the rounding of the sum.
    run(30);
    EXPECT_NEAR(animator->normalizedTime(), 0.5f, 1e-5f);
    // Playing the current state again rewinds it and applies its first value at once: alpha is 0
    // before another frame has run.
    animator->play("Shown");
    EXPECT_EQ(animator->stateTime(), 0.0f);
    EXPECT_EQ(alpha(), 0.0f);
    run(1);
    EXPECT_FLOAT_EQ(animator->stateTime(), kFrame);

    // Switching the object off and on drops the playing state and goes back to the default, again
    // without a step.
    animator->sceneObject().setActive(false);
    animator->sceneObject().setActive(true);
    EXPECT_EQ(animator->currentStateName(), "Hidden");
}

TEST_F(AnimatorTest, SpeedScalesTheTimeAClipTakes) {
    struct Case {
        float speed;
        float expectedAlpha;
    };
    // Half a second passes in each case. Speed 2 covers 1.0 s of the fade and reaches alpha 1,
    // speed 0.5 covers 0.25 s, and a negative speed stays at the start value.
    for (const Case c : {Case{1.0f, 0.5f}, Case{2.0f, 1.0f}, Case{0.5f, 0.25f}, Case{-1.0f, 0.0f}}) {
        SCOPED_TRACE(c.speed);
        animator->speed = c.speed;
        animator->play("Shown");
        run(2, 0.25f);
        EXPECT_FLOAT_EQ(alpha(), c.expectedAlpha);
    }
}

TEST_F(AnimatorTest, FadeReachesItsEndValueHoldsItAndLeavesWhenEnded) {
    // The fade lasts 0.5 s, so two steps of 0.25 s land exactly on its end. The transition waits
    // for the step after that.
    animator->play("FadingOut");
    run(2, 0.25f);
    EXPECT_EQ(alpha(), 0.0f);
    EXPECT_EQ(animator->currentStateName(), "FadingOut");  // the end value shows for a frame
    run(1, 0.25f);
    EXPECT_EQ(animator->currentStateName(), "Hidden");
    EXPECT_EQ(alpha(), 0.0f);
}

TEST_F(AnimatorTest, TinyTimeScaleNearlyFreezesTheClip) {
    animator->play("Shown");
    // 60 frames are one second of real time, scaled to 0.0001 s of the clip.
    engine.clock().setTimeScale(0.0001f);
    run(60);
    EXPECT_NEAR(animator->normalizedTime(), 0.0001f, 1e-6f);
    EXPECT_LT(alpha(), 0.001f);
}

TEST(AnimatorLoopTest, PulseWrapsAroundAtTheEndOfEachPeriod) {
    Engine engine;
    Animator* animator = nullptr;
    engine.sceneRegistry().add("s", [&](Scene& s) {
        animator = &s.createObject("Button").addComponent<Animator>();
        // Scale goes from 1 up to 2 at half the period and back to 1 at its end. At 1.25 s the
        // second round is a quarter through, hence 1.5.
        animator->addState("Pulse", AnimationClip::pulse(2.0f, 1.0f));
    });
    ASSERT_TRUE(engine.loadSceneNow("s"));
    const auto scaleX = [&] { return animator->transform().localScale().x; };
    engine.step(0.5f);
    EXPECT_EQ(scaleX(), 2.0f);
    engine.step(0.5f);
    EXPECT_EQ(scaleX(), 1.0f);
    engine.step(0.25f);
    EXPECT_EQ(scaleX(), 1.5f);
    // Normalized time keeps counting past 1 in a loop; only the pose wraps around.
    EXPECT_FLOAT_EQ(animator->normalizedTime(), 1.25f);
    EXPECT_EQ(animator->currentStateName(), "Pulse");
}

TEST(AnimatorTrackTest, TracksReachChildrenByPathAndAMissingOneIsLoggedOnce) {
    Engine engine;
    platform::LogCapture log(engine.log());
    SceneObject* badge = nullptr;
    SceneObject* panel = nullptr;
    engine.sceneRegistry().add("s", [&](Scene& s) {
        SceneObject& root = s.createObject("Menu");
        panel = &s.createObject("Panel", &root);
        badge = &s.createObject("Badge", panel);
        // Starts inactive, so the track also has to find and switch on a child that is off.
        badge->setActive(false);
        // Paths start below the object that holds the animator: "Panel/Badge" is Menu's
        // grandchild. The slide covers 100 units in a second, so 25 after 0.25 s.
        AnimationClip clip = AnimationClip::slide({0, 0, 0}, {100, 0, 0}, 1.0f, "Panel");
        // An on/off track can't blend: the badge stays off at 0.25 s and turns on when the key at
        // 0.5 s is reached.
        clip.tracks.push_back(AnimationTrack::active("Panel/Badge", {{0.0f, false}, {0.5f, true}}));
        clip.tracks.push_back(AnimationTrack::localScale("Panel/Nothing", {{0.0f, Vec3{2, 2, 2}}}));
        root.addComponent<Animator>().addState("Enter", clip);
    });
    ASSERT_TRUE(engine.loadSceneNow("s"));
    engine.step(0.25f);
    EXPECT_EQ(panel->transform().localPosition(), (Vec3{25, 0, 0}));
    EXPECT_FALSE(badge->activeSelf());
    engine.step(0.25f);
    EXPECT_TRUE(badge->activeSelf());
    std::size_t missing = 0;
    // Adds 1 for each line that names the missing path. Two frames have run, so logging it per
    // frame would give 2.
    for (const std::string& line : log.texts()) missing += line.find("Panel/Nothing") != std::string::npos;
    EXPECT_EQ(missing, 1u);
}

}  // namespace
}  // namespace zenvi::testing

namespace zenvi::testing {
namespace {

// When an animator may next change anything, so that a resting game can sleep: a table of its states.
TEST_F(AnimatorTest, ReportsItsNextChangeOnlyWhenItKnowsNothingMoves) {
    // Both lambdas read live values, so each check sees the animator as it stands after the lines
    // above it.
    const auto next = [&] { return animator->nextChangeTime(); };
    const auto now = [&] { return engine.clock().preciseTime(); };
    run(2);
    EXPECT_EQ(next(), platform::kNoChangeDue) << "a clip of no length holds still";
    animator->setTrigger("Show");
    EXPECT_EQ(next(), platform::kChangesEveryFrame) << "a trigger with a transition waiting";
    run(1);
    EXPECT_EQ(next(), platform::kChangesEveryFrame) << "a fade playing";
    // Steps well past the end of the one-second fade. "Shown" has no whenEnded, so nothing is left
    // to wait for.
    run(1, 1.0f);
    EXPECT_EQ(next(), platform::kNoChangeDue) << "a fade at its end holds its last value";
    animator->setTrigger("Unheard");
    EXPECT_EQ(next(), platform::kNoChangeDue) << "a trigger no transition takes changes nothing";
    animator->resetTrigger("Unheard");
    animator->setTrigger("Hide");
    run(1);
    EXPECT_EQ(next(), platform::kChangesEveryFrame) << "fading out";
    // The clip is over, but the panel still stands in "FadingOut"; the next step moves it to
    // "Hidden", so the game must not sleep yet.
    run(1, 0.5f);
    EXPECT_EQ(next(), platform::kChangesEveryFrame) << "ended, with a transition waiting for the end";
    animator->speed = 0.0f;
    animator->play("Shown");
    EXPECT_EQ(next(), platform::kNoChangeDue) << "stopped";
    animator->speed = 1.0f;

    // A still state that moves on when its time is up is due exactly then.
    animator->addState("Pause", AnimationClip::idle(2.0f)).whenEnded("Hidden");
    animator->play("Pause");
    run(1, 0.5f);
    EXPECT_NEAR(next(), now() + 1.5, 1e-6);
    animator->speed = 2.0f;
    EXPECT_NEAR(next(), now() + 0.75, 1e-6);

    animator->addState("Beat", AnimationClip::pulse(1.1f, 1.0f));
    animator->play("Beat");
    run(1, 3.0f);
    EXPECT_EQ(next(), platform::kChangesEveryFrame) << "a loop with tracks never rests";
}

}  // namespace
}  // namespace zenvi::testing
