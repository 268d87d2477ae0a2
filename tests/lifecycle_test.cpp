// Lifecycle order of components: creation, enabling, deferred starts, frames, destruction, scene loads.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "platform/engine.h"
#include "probe.h"

namespace zenvi::testing {
namespace {

using platform::Engine;
using platform::Scene;
using platform::SceneObject;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

// These tests drive a real engine one frame at a time and compare the order of component callbacks
// with an exact list. Probe components write lines such as "a.create" into the fixture's journal,
// and take() empties it, so each expectation covers only what happened since the last one. Scenes
// are described by builder functions passed to load(), and every test but the quit one then
// advances with step(kFrame). Work done between two steps shows which callbacks run at once and
// which wait for the next frame.
constexpr float kFrame = 1.0f / 60.0f;

struct LifecycleTest : ::testing::Test {
    Journal journal;  // outlives the engine, whose shutdown still writes to it
    Engine engine;

    // Registers a scene built by the given function and loads it now.
    void load(const std::string& name, std::function<void(Scene&)> build) {
        // The scene has to be registered under its name before it can be loaded by that name.
        // ASSERT_TRUE returns from the function it stands in, so this helper must stay void.
        engine.sceneRegistry().add(name, std::move(build));
        ASSERT_TRUE(engine.loadSceneNow(name));
    }
    // The exchange empties the same journal object the probes were given, so they go on writing to
    // it after each call.
    Journal take() { return std::exchange(journal, {}); }
};

TEST_F(LifecycleTest, SceneLoadCreatesEverythingBeforeAnythingStarts) {
    load("s", [&](Scene& s) {
        s.createObject("a").addComponent<Probe>(journal, "a");
        s.createObject("b").addComponent<Probe>(journal, "b");
    });
    // No frame has run yet: loading alone creates and enables, object by object, and starts
    // nothing.
    EXPECT_THAT(take(), ElementsAre("a.create", "a.enable", "b.create", "b.enable"));
    engine.step(kFrame);
    // Every start comes before the first frame callback, so a component's frame code can rely on
    // the others having started. The second step below shows that starts don't repeat.
    EXPECT_THAT(take(), ElementsAre("a.start", "b.start", "a.frame", "b.frame"));
    engine.step(kFrame);
    EXPECT_THAT(take(), ElementsAre("a.frame", "b.frame"));
}

TEST_F(LifecycleTest, ExecutionOrderDecidesCreateStartAndFrameOrder) {
    // The objects are added in the opposite order to the one expected, so plain insertion order
    // cannot pass this test.
    load("s", [&](Scene& s) {
        s.createObject("late").addComponent<Probe>(journal, "late");
        s.createObject("early").addComponent<EarlyProbe>(journal, "early");
    });
    engine.step(kFrame);
    EXPECT_THAT(take(), ElementsAre("early.create", "early.enable", "late.create", "late.enable", "early.start",
                                    "late.start", "early.frame", "late.frame"));
}

TEST_F(LifecycleTest, DisabledComponentIsCreatedButNeitherEnabledNorStarted) {
    Probe* probe = nullptr;
    load("s", [&](Scene& s) {
        probe = &s.createObject("a").addComponent<Probe>(journal, "a");
        // This runs inside the builder, before the callbacks. If addComponent called them at once
        // here, the journal would also hold "a.enable" and "a.disable".
        probe->setEnabled(false);
    });
    engine.step(kFrame);
    EXPECT_THAT(take(), ElementsAre("a.create"));
    probe->setEnabled(true);
    // Enabling outside a frame calls enable immediately, but the start still waits for the next
    // step.
    EXPECT_THAT(take(), ElementsAre("a.enable"));
    engine.step(kFrame);
    EXPECT_THAT(take(), ElementsAre("a.start", "a.frame"));
}

TEST_F(LifecycleTest, StartIsCheckedAgainRightBeforeTheCall) {
    // The intro pattern: an early component disables another in its start, so that one never starts
    // until it is enabled again, and then starts in the next frame.
    Probe* controller = nullptr;
    load("s", [&](Scene& s) {
        controller = &s.createObject("controller").addComponent<Probe>(journal, "controller");
        auto& intro = s.createObject("intro").addComponent<EarlyProbe>(journal, "intro");
        // The lambda refers to the test's own variable, which outlives the steps that call it. The
        // intro starts first although it was added second, because it is an EarlyProbe.
        intro.whenStarted = [&] { controller->setEnabled(false); };
    });
    take();
    engine.step(kFrame);
    // The controller was enabled when the frame began, yet neither its start nor its frame
    // callback appears once the intro has disabled it.
    EXPECT_THAT(take(), ElementsAre("intro.start", "controller.disable", "intro.frame"));
    controller->setEnabled(true);
    engine.step(kFrame);
    EXPECT_THAT(take(), ElementsAre("controller.enable", "controller.start", "intro.frame", "controller.frame"));
    EXPECT_TRUE(controller->hasStarted());
}

TEST_F(LifecycleTest, InactiveObjectCreatesItsComponentsWhenFirstShown) {
    SceneObject* hidden = nullptr;
    load("s", [&](Scene& s) {
        // Only the parent is switched off; the probe sits on its child, so the test covers
        // activity inherited through the hierarchy.
        hidden = &s.createObject("hidden");
        s.createObject("child", hidden).addComponent<Probe>(journal, "child");
        hidden->setActive(false);
    });
    engine.step(kFrame);
    EXPECT_THAT(take(), IsEmpty());
    // The plain lookup skips a child whose parent is inactive, so code that needs hidden objects
    // must use the other one.
    EXPECT_EQ(engine.scene().find("child"), nullptr);
    EXPECT_NE(engine.scene().findIncludingInactive("child"), nullptr);
    hidden->setActive(true);
    EXPECT_THAT(take(), ElementsAre("child.create", "child.enable"));
    // Hiding and showing before any step gives a disable and an enable, but no second create, and
    // the start that was still due comes once.
    hidden->setActive(false);
    hidden->setActive(true);
    engine.step(kFrame);
    EXPECT_THAT(take(), ElementsAre("child.disable", "child.enable", "child.start", "child.frame"));
}

TEST_F(LifecycleTest, DestroyTakesEffectAtTheEndOfTheFrame) {
    Probe* a = nullptr;
    load("s", [&](Scene& s) {
        SceneObject& parent = s.createObject("parent");
        s.createObject("kid", &parent).addComponent<Probe>(journal, "kid");
        a = &s.createObject("a").addComponent<Probe>(journal, "a");
    });
    engine.step(kFrame);
    take();
    // The Ref is taken while the kid lives, and must turn false by itself once the kid is
    // destroyed along with its parent.
    platform::Ref<SceneObject> kid(engine.scene().find("kid"));
    // The kid's frame callback runs before this one, so "kid.frame" comes first, and the lookup
    // after both requests still finds the kid in the same frame.
    a->eachFrame = [&] {
        engine.scene().find("parent")->destroy();
        engine.scene().find("parent")->destroy();  // a second request changes nothing
        journal.push_back(engine.scene().find("kid") ? "kid still there" : "kid gone");
    };
    engine.step(kFrame);
    EXPECT_THAT(take(), ElementsAre("kid.frame", "a.frame", "kid still there", "kid.disable", "kid.destroy"));
    EXPECT_FALSE(kid);
    EXPECT_EQ(engine.scene().find("parent"), nullptr);
    // The callback dereferences the result of find("parent"), which is null from now on, so it
    // must be removed before the next step.
    a->eachFrame = nullptr;
    engine.step(kFrame);
    EXPECT_THAT(take(), ElementsAre("a.frame"));
}

TEST_F(LifecycleTest, DelayedDestroyWaitsGameTime) {
    load("s", [&](Scene& s) { s.createObject("a").addComponent<Probe>(journal, "a"); });
    // Two frames make about 0.033 s, short of the 0.05 s delay; the third reaches it, and the
    // object must be gone after that step.
    engine.destroy(*engine.scene().find("a"), 0.05f);
    for (int frame = 1; frame <= 2; ++frame) engine.step(kFrame);
    EXPECT_NE(engine.scene().find("a"), nullptr);
    engine.step(kFrame);
    EXPECT_EQ(engine.scene().find("a"), nullptr);
}

TEST_F(LifecycleTest, LoadingASceneReplacesTheCurrentOneAtTheEndOfTheFrame) {
    engine.sceneRegistry().add("next", [&](Scene& s) { s.createObject("n").addComponent<Probe>(journal, "n"); });
    Probe* old = nullptr;
    load("first", [&](Scene& s) { old = &s.createObject("o").addComponent<Probe>(journal, "o"); });
    engine.step(kFrame);
    take();
    // The request comes in the middle of a frame. The old scene finishes that frame and is torn
    // down before the new one is created, all within one step; the new scene's starts wait for the
    // next.
    old->eachFrame = [&] { engine.loadScene("next"); };
    engine.step(kFrame);
    EXPECT_THAT(take(), ElementsAre("o.frame", "o.disable", "o.destroy", "n.create", "n.enable"));
    EXPECT_EQ(engine.scene().name(), "next");
    engine.step(kFrame);
    EXPECT_THAT(take(), ElementsAre("n.start", "n.frame"));
}

TEST_F(LifecycleTest, UnknownSceneIsOneErrorLineAndTheSceneGoesOn) {
    // Capturing begins before the scene is loaded, so the count of one below also means that the
    // successful load and the frame log nothing.
    platform::LogCapture log(engine.log());
    load("here", [&](Scene& s) { s.createObject("a").addComponent<Probe>(journal, "a"); });
    EXPECT_FALSE(engine.loadScene("nowhere"));
    engine.step(kFrame);
    EXPECT_EQ(engine.scene().name(), "here");
    // A fatal check, because the next lines index the first entry.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, platform::LogLevel::Error);
    EXPECT_THAT(log.lines()[0].text, ::testing::HasSubstr("\"nowhere\""));
}

TEST_F(LifecycleTest, QuitReachesComponentsOfActiveObjectsOnly) {
    load("s", [&](Scene& s) {
        s.createObject("shown").addComponent<Probe>(journal, "shown");
        SceneObject& hidden = s.createObject("hidden");
        hidden.addComponent<Probe>(journal, "hidden");
        hidden.setActive(false);
    });
    take();
    engine.quit();
    // The second call must add nothing: the journal holds a single "shown.quit", and none for the
    // hidden object.
    engine.quit();
    EXPECT_THAT(take(), ElementsAre("shown.quit"));
}

TEST_F(LifecycleTest, ComponentAddedAtRunTimeIsCreatedAtOnceAndStartsNextFrame) {
    load("s", [&](Scene& s) { s.createObject("a"); });
    engine.step(kFrame);
    // The scene is already running, so unlike in a builder, create and enable follow within this
    // very call.
    engine.scene().find("a")->addComponent<Probe>(journal, "late");
    EXPECT_THAT(take(), ElementsAre("late.create", "late.enable"));
    engine.step(kFrame);
    EXPECT_THAT(take(), ElementsAre("late.start", "late.frame"));
}

}  // namespace
}  // namespace zenvi::testing
