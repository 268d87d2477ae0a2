// Builds the jigsaw scene. The picture is a world sprite drawn one texel to a pixel, so the cut reads it back
// exactly; the frame's four corner studs are the upright pictures the win test also asks for.
#include "scenes/jigsaw_scene.h"

#include <string>

#include "core/scene_names.h"
#include "menu/screen_orientation.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/scene.h"
#include "platform/sprite_renderer.h"
#include "progress/pack_checks.h"
#include "puzzle/jigsaw_generator.h"
#include "scenes/game_assets.h"
#include "scenes/menu_panels.h"
#include "scenes/puzzle_scene_parts.h"

namespace zenvi::scenes {
namespace {

using platform::SceneObject;
using platform::Vec2;

constexpr Vec2 kScreen{1920.0f, 1080.0f};
constexpr int kPictureWidth = 1000;
constexpr int kPictureHeight = 600;
constexpr float kPixelsPerUnit = 108.0f;  // 1080 pixels over the camera's ten units

// Four studs at the picture's corners, drawn behind it: upright from the start, as the win test expects.
std::vector<platform::Ref<SceneObject>> addCornerStuds(platform::Scene& scene, Style& style) {
    std::vector<platform::Ref<SceneObject>> studs;
    const auto texture = style.iconTexture(Icon::Star, 72);
    for (int i = 0; i < 4; ++i) {
        SceneObject& stud = scene.createObject("Corner" + std::to_string(i + 1));
        const float x = (i % 2 == 0 ? -0.5f : 0.5f) * (kPictureWidth + 60) / kPixelsPerUnit;
        const float y = (i < 2 ? 0.5f : -0.5f) * (kPictureHeight + 60) / kPixelsPerUnit;
        stud.transform().setPosition({x, y, 1.0f});
        stud.addComponent<platform::SpriteRenderer>().sprite = platform::Sprite::of(texture, kPixelsPerUnit);
        studs.emplace_back(&stud);
    }
    return studs;
}

// The win screen: the congratulation, the pack it earned, another cut and the way back.
SceneObject& addWinScreen(SceneObject& canvas, Style& style, platform::Engine& engine, puzzle::PuzzleHard& jigsaw) {
    SceneObject& win = canvas.scene().createObject("WInn", &canvas);
    platform::SceneObject& panel =
        style.panel(win, "Panel", {kScreen.x * 0.5f, 150.0f}, {1400.0f, 220.0f}).sceneObject();
    style.label(panel, "Title", {-250.0f, 40.0f}, "Картина собрана!", TextSize::Heading, palette::text);
    style.label(panel, "Bonus", {-250.0f, -40.0f}, "Набор 8 открыт", TextSize::Body, palette::primaryDark);
    ButtonParts again = style.button(panel, "Again", {320.0f, 0.0f}, {340.0f, 120.0f}, "Ещё раз");
    again.button->addListener([&jigsaw] { jigsaw.NewGame(); });
    ButtonParts menu = style.iconButton(panel, "Menu", {580.0f, 0.0f}, Icon::Menu);
    menu.button->addListener([&engine] { engine.loadScene(core::kMenuScene); });
    win.addComponent<progress::BonusPack>();
    win.setActive(false);
    return win;
}

}  // namespace

void buildJigsawScene(platform::Scene& scene, GameAssets& assets) {
    addSceneSettings<menu::Orientation>(scene);
    platform::Engine& engine = scene.engine();
    engine.camera().setOrthographicSize(5.0f);
    Style& style = assets.style();
    addSoundManager(scene, assets.sounds(), art::SoundId::PuzzleMusic);
    addPuzzleStartCounter(scene);

    // The tray shows where the picture goes once it is cut.
    SceneObject& tray = scene.createObject("Tray");
    tray.transform().setPosition({0.0f, 0.0f, 3.0f});
    tray.addComponent<platform::SpriteRenderer>().sprite =
        platform::Sprite::of(style.panelTexture(kPictureWidth + 24, kPictureHeight + 24, boardLook()), kPixelsPerUnit);

    SceneObject& picture = scene.createObject("Picture");
    picture.transform().setPosition({0.0f, 0.0f, 2.0f});  // behind the pieces
    auto& sprite = picture.addComponent<platform::SpriteRenderer>();
    sprite.sprite = platform::Sprite::of(
        assets.picture(std::string(kJigsawScene), kPictureWidth, kPictureHeight), kPixelsPerUnit);
    const std::vector<platform::Ref<SceneObject>> studs = addCornerStuds(scene, style);

    auto& jigsaw = scene.createObject("PuzzleHard").addComponent<puzzle::PuzzleHard>();
    jigsaw.original = &sprite;
    jigsaw.pictures = studs;

    SceneObject& canvas = style.canvas(scene, "Canvas", 0);
    const ButtonParts back = style.iconButton(canvas, "Back", {110.0f, kScreen.y - 110.0f}, Icon::Back, ButtonKind::Ghost);
    back.button->addListener([&engine] { engine.loadScene(core::kMenuScene); });
    style.label(canvas, "Hint", {kScreen.x * 0.5f, kScreen.y - 60.0f}, "Перетащи кусочки на место, нажми — повернёшь",
                TextSize::Caption, palette::textOnPrimary);
    jigsaw.WInn = &addWinScreen(canvas, style, engine, jigsaw);
}

}  // namespace zenvi::scenes
