// The splash shows the game's name while the first seconds pass; the logo scene writes the start values,
// pops the logo in with the music, then fades to black as the menu loads.
#include "scenes/opening_scenes.h"

#include "core/load_start.h"
#include "core/logo_click.h"
#include "core/logo_go.h"
#include "menu/fire_enabled.h"
#include "menu/fire_test.h"
#include "menu/screen_orientation.h"
#include "platform/animation.h"
#include "platform/scene.h"
#include "scenes/game_assets.h"
#include "scenes/menu_panels.h"
#include "scenes/puzzle_scene_parts.h"

namespace zenvi::scenes {
namespace {

using platform::AnimationClip;
using platform::AnimationTrack;
using platform::SceneObject;
using platform::Vec2;
using platform::Vec3;

constexpr Vec3 kFull{1.0f, 1.0f, 1.0f};

// The star and the name, centred; the returned object is their parent.
SceneObject& addTitle(SceneObject& canvas, Style& style, std::string name) {
    SceneObject& title = canvas.scene().createObject(std::move(name), &canvas);
    title.transform().setLocalPosition({kMenuScreen.x * 0.5f, kMenuScreen.y * 0.5f + 60.0f, 0.0f});
    style.icon(title, "Star", {0.0f, 170.0f}, Icon::Star, 260.0f);
    style.label(title, "Name", {0.0f, -60.0f}, "Zenvi Puzzles", TextSize::Title, palette::textOnPrimary);
    style.label(title, "Tagline", {0.0f, -150.0f}, "Пазлы из картинок", TextSize::Body, palette::textOnPrimary);
    return title;
}

// "Click" pops the logo in; "Play" lifts it away.
platform::Animator& addLogoMotion(SceneObject& logo) {
    auto& motion = logo.addComponent<platform::Animator>();
    motion.addState("Hidden", {0.0f, false, {AnimationTrack::localScale("", {{0.0f, {0.0f, 0.0f, 1.0f}}})}})
        .onTrigger("Click", "Pop");
    motion.addState("Pop", {0.6f, false,
                            {AnimationTrack::localScale("", {{0.0f, {0.3f, 0.3f, 1.0f}},
                                                             {0.4f, {1.08f, 1.08f, 1.0f}},
                                                             {0.6f, kFull}})}})
        .whenEnded("Shown");
    motion.addState("Shown", AnimationClip::pulse(1.03f, 2.4f)).onTrigger("Play", "Away");
    motion.addState("Away", {2.5f, false, {AnimationTrack::localScale("", {{0.0f, kFull}, {2.5f, {1.2f, 1.2f, 1.0f}}})}});
    return motion;
}

// "Play" darkens the screen over two seconds, black just before the menu replaces the scene.
platform::Animator& addLogoFade(SceneObject& canvas, Style& style) {
    platform::Image& black = style.overlay(canvas, "Fade", kMenuScreen);
    black.setColor({0.0f, 0.0f, 0.0f, 0.0f});
    black.raycastTarget = false;
    auto& fade = black.sceneObject().addComponent<platform::Animator>();
    fade.addState("Clear", AnimationClip::idle()).onTrigger("Play", "Dark");
    fade.addState("Dark", AnimationClip::fade(0.0f, 1.0f, 2.0f));
    return fade;
}

}  // namespace

void buildOpeningScene(platform::Scene& scene, GameAssets& assets) {
    addSceneSettings<menu::OrientationPort>(scene);
    Style& style = assets.style();
    SceneObject& canvas = style.canvas(scene, "Canvas", 0);
    addTitle(canvas, style, "Splash");
    style.label(canvas, "Loading", {kMenuScreen.x * 0.5f, 260.0f}, "Загрузка…", TextSize::Caption, palette::muted);
    canvas.addComponent<core::LoadStart>();
    // The analytics service starts here, the earliest scene, as the components are created.
    SceneObject& analytics = scene.createObject("Analytics");
    analytics.addComponent<menu::FireEnabled>();
    analytics.addComponent<menu::FireTest>();
}

void buildLogoScene(platform::Scene& scene, GameAssets& assets) {
    addSceneSettings<menu::OrientationPort>(scene);
    Style& style = assets.style();
    SceneObject& canvas = style.canvas(scene, "Canvas", 0);
    SceneObject& logo = addTitle(canvas, style, "Logo");
    platform::Animator& logoMotion = addLogoMotion(logo);
    platform::Animator& fade = addLogoFade(canvas, style);

    platform::AudioSource& music = addMenuMusic(scene, assets);
    auto& click = logo.addComponent<core::LogoClick>();
    click.Logo = &logoMotion;
    click.SGame = &music;
    auto& flow = scene.createObject("LogoGo").addComponent<core::LogoGo>();
    flow.Logo = &logoMotion;
    flow.Fade = &fade;
}

}  // namespace zenvi::scenes
