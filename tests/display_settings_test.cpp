// Display components of the puzzle scenes: pause, frame rate, orientation, button lock, delayed removal.
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "menu/button_interact.h"
#include "menu/destroy_gameobject.h"
#include "menu/fps_lock.h"
#include "menu/pause_game.h"
#include "menu/screen_orientation.h"
#include "platform/engine.h"
#include "platform/widgets.h"

namespace zenvi::testing {
namespace {

using menu::ButtonInteract;
using menu::DestroyGameobject;
using menu::FpsLock;
using menu::PauseGame;
using platform::Engine;
using platform::Ref;
using platform::Scene;
using platform::SceneObject;
using platform::ScreenOrientation;

constexpr float kFrame = 0.25f;  // exact in binary, so game time adds up without rounding

struct DisplaySettingsTest : ::testing::Test {
    Engine engine;

    // The builder runs inside loadSceneNow, so pointers it stores are ready when this returns. The
    // components exist by then but have not started; that happens in the first frame, and several
    // tests depend on the gap.
    void load(const std::string& name, std::function<void(Scene&)> build) {
        engine.sceneRegistry().add(name, std::move(build));
        ASSERT_TRUE(engine.loadSceneNow(name));
    }
    // Steps by real seconds. The game time that passes is this multiplied by the clock's time
    // scale.
    void run(int frames, float seconds = kFrame) {
        for (int i = 0; i < frames; ++i) engine.step(seconds);
    }
    float timeScale() { return engine.clock().timeScale(); }
};

// --- PauseGame --------------------------------------------------------------------------------------

TEST_F(DisplaySettingsTest, PauseAlmostStopsGameTimeAndResumeRestoresIt) {
    PauseGame* pause = nullptr;
    load("s", [&](Scene& s) { pause = &s.createObject("Pause").addComponent<PauseGame>(); });
    // Lets the component start before it is paused. Its start sets the time scale back to 1, so a
    // pause made earlier would be undone in the first frame.
    run(1);
    pause->PauseOn();
    EXPECT_EQ(timeScale(), 0.0001f);
    const float pausedAt = engine.clock().time();
    // Four real seconds at a scale of 0.0001 are 0.0004 game seconds, which is above zero and
    // below the limit of 0.001.
    run(4, 1.0f);
    EXPECT_GT(engine.clock().time(), pausedAt);  // a crawl, not a stop
    EXPECT_LT(engine.clock().time() - pausedAt, 0.001f);
    pause->PauseOff();
    EXPECT_EQ(timeScale(), 1.0f);
    const float resumedAt = engine.clock().time();
    // Two frames of half a second at full speed add one whole game second, so nothing of the pause
    // is left.
    run(2, 0.5f);
    EXPECT_FLOAT_EQ(engine.clock().time() - resumedAt, 1.0f);
}

// The time scale belongs to the engine's clock and not to the scene, so loading another scene does
// not reset it. A scene without a PauseGame inherits the pause and keeps it.
TEST_F(DisplaySettingsTest, PauseOutlivesTheSceneUntilAPauseGameStarts) {
    engine.sceneRegistry().add("plain", [](Scene& s) { s.createObject("Nothing"); });
    engine.sceneRegistry().add("puzzle", [](Scene& s) { s.createObject("Pause").addComponent<PauseGame>(); });
    PauseGame* pause = nullptr;
    load("first", [&](Scene& s) { pause = &s.createObject("Pause").addComponent<PauseGame>(); });
    run(1);
    pause->PauseOn();

    ASSERT_TRUE(engine.loadSceneNow("plain"));
    run(1);
    EXPECT_EQ(timeScale(), 0.0001f);

    ASSERT_TRUE(engine.loadSceneNow("puzzle"));
    EXPECT_EQ(timeScale(), 0.0001f);  // only its start resumes, not its creation
    // The first frame runs the start of the new scene's PauseGame, and that is what brings the
    // scale back to 1.
    run(1);
    EXPECT_EQ(timeScale(), 1.0f);
}

// --- FpsLock ----------------------------------------------------------------------------------------

TEST_F(DisplaySettingsTest, FpsLockSetsSixtyFramesAsSoonAsItIsCreated) {
    // A different rate is set first, so the 60 below can come from nowhere but the component. No
    // frame is run between loading and the check, hence creation alone must be enough.
    engine.clock().setTargetFrameRate(30);
    load("s", [](Scene& s) { s.createObject("Fps").addComponent<FpsLock>(); });
    EXPECT_EQ(engine.clock().targetFrameRate(), 60);
}

// --- Orientation family -----------------------------------------------------------------------------

struct OrientationCase {
    // Serves as the trace label and is also compared with the class name that the component
    // reports.
    std::string component;
    std::function<void(SceneObject&)> attach;
    bool deviceLandscape;                      // how the screen is held before the scene loads
    ScreenOrientation orientationAfterCreate;  // before the first frame
    bool landscapeAfterCreate;
    bool portraitAllowed;
    bool landscapeAllowed;
};

// Wraps the component type in a plain function, so that one table can hold cases for four
// different classes.
template <class C>
std::function<void(SceneObject&)> attach() {
    return [](SceneObject& object) { object.addComponent<C>(); };
}

TEST_F(DisplaySettingsTest, EachOrientationComponentSnapsWhenCreatedAndSetsItsRotationsWhenStarted) {
    using enum ScreenOrientation;
    // Two of the components turn the screen when created: Orientation to LandscapeLeft and
    // OrientationPort to Portrait. The other two leave it as it was held. The held positions,
    // PortraitUpsideDown and LandscapeRight, are ones that no component chooses, so an untouched
    // screen can be told from a turned one.
    const OrientationCase cases[] = {
        {"Orientation", attach<menu::Orientation>(), false, LandscapeLeft, true, false, true},
        {"OrientationDisplayHoZ", attach<menu::OrientationDisplayHoZ>(), false, PortraitUpsideDown, false, false,
         true},
        {"OrientationPort", attach<menu::OrientationPort>(), true, Portrait, false, true, false},
        {"OrientationDisplay", attach<menu::OrientationDisplay>(), true, LandscapeRight, true, true, false},
    };
    for (const OrientationCase& c : cases) {
        SCOPED_TRACE(c.component);
        // A new engine for each case, since the rotation permissions live on the screen and would
        // carry over from the case before.
        Engine fresh;
        platform::Screen& screen = fresh.screen();
        // The device as held: a variant that forces nothing must leave this orientation alone.
        screen.setOrientation(c.deviceLandscape ? LandscapeRight : PortraitUpsideDown);
        fresh.sceneRegistry().add("s", [&](Scene& s) { c.attach(s.createObject("Screen")); });
        ASSERT_TRUE(fresh.loadSceneNow("s"));

        EXPECT_EQ(screen.orientation(), c.orientationAfterCreate);
        EXPECT_EQ(screen.isLandscape(), c.landscapeAfterCreate);
        // Permissions wait for the start: all still as the device had them.
        EXPECT_TRUE(screen.autorotateToPortrait && screen.autorotateToPortraitUpsideDown &&
                    screen.autorotateToLandscapeLeft && screen.autorotateToLandscapeRight);

        // The first frame starts the component. The start replaces the permissions in pairs, both
        // portrait or both landscape, and switches to automatic rotation.
        fresh.step(kFrame);
        EXPECT_EQ(screen.autorotateToPortrait, c.portraitAllowed);
        EXPECT_EQ(screen.autorotateToPortraitUpsideDown, c.portraitAllowed);
        EXPECT_EQ(screen.autorotateToLandscapeLeft, c.landscapeAllowed);
        EXPECT_EQ(screen.autorotateToLandscapeRight, c.landscapeAllowed);
        EXPECT_EQ(screen.orientation(), AutoRotation);
        EXPECT_EQ(screen.isLandscape(), c.landscapeAfterCreate);  // automatic rotation keeps the snap
        EXPECT_EQ(fresh.scene().find("Screen")->components().front()->className(), c.component);
    }
}

// --- ButtonInteract ---------------------------------------------------------------------------------

TEST_F(DisplaySettingsTest, ButtonInteractLocksItsButtonWhenItStarts) {
    // The lock is applied at the start and not at creation, so the button still reacts between
    // loading and the first frame.
    platform::Button* button = nullptr;
    int clicks = 0;
    load("s", [&](Scene& s) {
        button = &s.createObject("Next").addComponent<platform::Button>();
        s.createObject("Lock").addComponent<ButtonInteract>().button = button;
        s.createObject("Unset").addComponent<ButtonInteract>();  // no button: nothing to do
    });
    button->addListener([&] { ++clicks; });
    EXPECT_TRUE(button->interactable);
    run(1);
    EXPECT_FALSE(button->interactable);
    // A click on a button that is not interactable must not reach its listeners, although one was
    // added.
    button->click();
    EXPECT_EQ(clicks, 0);
    // Only the start locks it: the game may open it again later.
    button->interactable = true;
    // The component sets the button once and does not enforce it each frame; otherwise this frame
    // would lock it again.
    run(1);
    EXPECT_TRUE(button->interactable);
}

// --- DestroyGameobject ------------------------------------------------------------------------------

struct DestroyCase {
    std::string name;
    float delay;
    bool paused;
    // Counted from loading, with the starting frame included. With a delay of 2 seconds, eight
    // frames are the start plus seven frames of 0.25, or 1.75 seconds, so the object is still
    // there. The ninth reaches 2.0 and removes it.
    int framesStillThere;  // frames of kFrame after which the object must still exist
    // A value of -1 means that the removal is not waited for. In the paused case the 39 frames
    // after the start add about 0.001 game seconds, far from the delay of 2.
    int framesGone;        // frames after which it and its children must be gone
};

TEST_F(DisplaySettingsTest, DestroyGameobjectRemovesItsTreeAfterItsDelayInGameTime) {
    const DestroyCase cases[] = {
        {"two seconds after its start", 2.0f, false, 8, 9},
        {"unset delay goes in the next frame", 0.0f, false, 1, 2},
        {"paused stays well past the delay", 2.0f, true, 40, -1},
    };
    for (const DestroyCase& c : cases) {
        SCOPED_TRACE(c.name);
        Engine fresh;
        PauseGame* pause = nullptr;
        fresh.sceneRegistry().add("s", [&](Scene& s) {
            pause = &s.createObject("Pause").addComponent<PauseGame>();
            SceneObject& banner = s.createObject("Banner");
            banner.addComponent<DestroyGameobject>().delay = c.delay;
            s.createObject("Label", &banner);
        });
        ASSERT_TRUE(fresh.loadSceneNow("s"));
        // The reference turns false once its object is destroyed, which shows that the child went
        // with its parent and was not merely moved elsewhere in the scene.
        const Ref<SceneObject> label(fresh.scene().find("Label"));
        fresh.step(kFrame);  // starts everything; the pause resumes first
        // Has to come after the first frame, because the start of PauseGame would otherwise cancel
        // it.
        if (c.paused) pause->PauseOn();
        for (int frame = 1; frame < c.framesStillThere; ++frame) fresh.step(kFrame);
        EXPECT_NE(fresh.scene().find("Banner"), nullptr);
        EXPECT_TRUE(label);
        if (c.framesGone < 0) continue;
        for (int frame = c.framesStillThere; frame < c.framesGone; ++frame) fresh.step(kFrame);
        EXPECT_EQ(fresh.scene().find("Banner"), nullptr);
        EXPECT_FALSE(label);
        // The removal covers the component's own object and its children, not the rest of the
        // scene.
        EXPECT_NE(fresh.scene().find("Pause"), nullptr);
    }
}

TEST_F(DisplaySettingsTest, DestroyGameobjectWhoseSceneEndsFirstDoesNothingMore) {
    // The next scene has an object with the same name but without the component. A removal still
    // pending from the old scene must not find its way to this one.
    engine.sceneRegistry().add("next", [](Scene& s) { s.createObject("Banner"); });
    load("s", [](Scene& s) { s.createObject("Banner").addComponent<DestroyGameobject>().delay = 1.0f; });
    // After two frames the component has started and 0.25 of its 1 second has passed, so the scene
    // ends while the removal is pending. The eight frames afterwards, 2 seconds, go well past the
    // time it was due.
    run(2);
    ASSERT_TRUE(engine.loadSceneNow("next"));
    run(8);
    EXPECT_NE(engine.scene().find("Banner"), nullptr);
}

}  // namespace
}  // namespace zenvi::testing
