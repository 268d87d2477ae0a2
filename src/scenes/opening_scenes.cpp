// The splash shows the maker's mark while the first seconds pass; the logo scene writes the start values,
// pops the game's title in with the music, then fades to black as the menu loads. From the second start
// on, a press on either goes straight to the menu.
#include "scenes/opening_scenes.h"

#include "core/load_start.h"
#include "core/logo_click.h"
#include "core/logo_go.h"
#include "core/skip_to_menu.h"
#include "menu/fire_enabled.h"
#include "menu/fire_test.h"
#include "menu/screen_orientation.h"
#include "platform/animation.h"
#include "platform/engine.h"
#include "platform/scene.h"
#include "scenes/game_assets.h"
#include "scenes/menu_panels.h"
#include "scenes/puzzle_scene_parts.h"
#include "scenes/scene_texts.h"
#include "text/text_ids.h"

namespace zenvi::scenes {
namespace {

using platform::AnimationClip;
using platform::AnimationTrack;
using platform::SceneObject;
using platform::Vec2;
using platform::Vec3;

constexpr Vec3 kFull{1.0f, 1.0f, 1.0f};
constexpr float kSkipHintY = 200.0f;
constexpr platform::Color kHintOnDark = rgb(0xA9B0CC);  // quiet, and still 7.9:1 on the dark ground

SceneObject& centredGroup(SceneObject& canvas, std::string name) {
    SceneObject& group = canvas.scene().createObject(std::move(name), &canvas);
    group.transform().setLocalPosition({kMenuScreen.x * 0.5f, kMenuScreen.y * 0.5f + 60.0f, 0.0f});
    return group;
}

// The maker's mark: a teal tile with the maker's initial, the maker's name, on a light ground (the camera's,
// so that it fills a letterboxed window too), so that the splash never looks like the game's title after it.
void addMakerMark(SceneObject& canvas, Style& style) {
    canvas.scene().engine().camera().backgroundColor = palette::panel;
    SceneObject& mark = centredGroup(canvas, "Maker");
    style.panel(mark, "Tile", {0.0f, 170.0f}, {280.0f, 280.0f}, buttonLook(ButtonKind::Primary, 64.0f));
    style.label(mark, "Initial", {0.0f, 175.0f}, "Z", TextSize::Title, palette::textOnPrimary).fontSize = 200.0f;
    style.label(mark, "Name", {0.0f, -95.0f}, "Zenvi Games", TextSize::Title, palette::text);
    style.label(mark, "Presents", {0.0f, -190.0f}, textOf(mark, text::MenuMakerPresents), TextSize::Body,
                palette::muted);
}

// The star and the game's name, centred; the returned object is their parent.
SceneObject& addTitle(SceneObject& canvas, Style& style, std::string name) {
    SceneObject& title = centredGroup(canvas, std::move(name));
    style.icon(title, "Star", {0.0f, 170.0f}, Icon::Star, 260.0f);
    style.label(title, "Name", {0.0f, -60.0f}, "Zenvi Puzzles", TextSize::Title, palette::textOnPrimary);
    style.label(title, "Tagline", {0.0f, -150.0f}, textOf(title, text::MenuTagline), TextSize::Body,
                palette::textOnPrimary);
    return title;
}

// A full-screen area over everything that takes the press, and the line that says so.
core::SkipToMenu& addSkip(SceneObject& canvas, Style& style, platform::Color hintColor) {
    platform::Image& area = style.picture(canvas, "SkipArea", {kMenuScreen.x * 0.5f, kMenuScreen.y * 0.5f},
                                          kMenuScreen, {});
    area.setColor({0.0f, 0.0f, 0.0f, 0.0f});
    auto& skip = area.sceneObject().addComponent<core::SkipToMenu>();
    skip.hint = &style
                     .label(canvas, "SkipHint", {kMenuScreen.x * 0.5f, kSkipHintY},
                            textOf(canvas, text::MenuSkipHint), TextSize::Caption, hintColor)
                     .sceneObject();
    return skip;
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
    addMakerMark(canvas, style);
    core::SkipToMenu& skip = addSkip(canvas, style, palette::muted);
    skip.countdown = &canvas.addComponent<core::LoadStart>();
    skip.writesStartValues = true;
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
    addSkip(canvas, style, kHintOnDark).timeline = &flow;
}

}  // namespace zenvi::scenes
