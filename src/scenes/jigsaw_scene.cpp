// Builds the jigsaw scene. The picture is a world sprite drawn one texel to a pixel, so the cut reads it back
// exactly; the frame's four corner studs are the upright pictures the win test also asks for. The picture is
// small enough that all fifteen pieces find a place of their own around it.
#include "scenes/jigsaw_scene.h"

#include <string>

#include "core/saved_keys.h"
#include "core/scene_names.h"
#include "menu/screen_orientation.h"
#include "platform/camera.h"
#include "platform/engine.h"
#include "platform/scene.h"
#include "platform/sprite_renderer.h"
#include "progress/pack_checks.h"
#include "puzzle/jigsaw_generator.h"
#include "scenes/cursor_layer.h"
#include "scenes/game_assets.h"
#include "scenes/menu_panels.h"
#include "scenes/move_counter_wiring.h"
#include "scenes/own_play.h"
#include "scenes/own_scene_names.h"
#include "scenes/puzzle_scene_parts.h"
#include "scenes/stats_watch.h"
#include "text/language.h"
#include "text/text_ids.h"

namespace zenvi::scenes {
namespace {

using platform::SceneObject;
using platform::Vec2;

constexpr Vec2 kScreen{1920.0f, 1080.0f};
constexpr int kPictureWidth = 900;  // 180-pixel pieces
constexpr int kPictureHeight = 540;
constexpr int kTrayBorder = 12;
constexpr int kStudSize = 44;
constexpr float kPixelsPerUnit = 108.0f;  // 1080 pixels over the camera's ten units

// Four studs on the tray's corners, in front of it: upright from the start, as the win test expects.
std::vector<platform::Ref<SceneObject>> addCornerStuds(platform::Scene& scene, Style& style) {
    std::vector<platform::Ref<SceneObject>> studs;
    const auto texture = style.iconTexture(Icon::Star, kStudSize);
    for (int i = 0; i < 4; ++i) {
        SceneObject& stud = scene.createObject("Corner" + std::to_string(i + 1));
        const float x = (i % 2 == 0 ? -0.5f : 0.5f) * (kPictureWidth + 2 * kTrayBorder) / kPixelsPerUnit;
        const float y = (i < 2 ? 0.5f : -0.5f) * (kPictureHeight + 2 * kTrayBorder) / kPixelsPerUnit;
        stud.transform().setPosition({x, y, 1.0f});
        stud.addComponent<platform::SpriteRenderer>().sprite = platform::Sprite::of(texture, kPixelsPerUnit);
        studs.emplace_back(&stud);
    }
    return studs;
}

// An own picture's jigsaw keeps no clock; its win is kept as its first finish, so that its card says so.
class OwnJigsawFinish final : public platform::ComponentOf<OwnJigsawFinish> {
  public:
    static constexpr std::string_view kClassName = "OwnJigsawFinish";
    using ComponentOf::ComponentOf;

    std::int32_t pictureId = 0;

    void visitFields(platform::FieldVisitor& v) override { v.field("pictureId", pictureId); }

  protected:
    void onStart() override { engine().store().setInt(core::keys::ownRecordFlag(pictureId), 1); }
};

// The win panel below the picture: the words on the left, the buttons on the right, each inside the panel's
// padding, so the heading never reaches the panel's edge or the buttons.
namespace win {
constexpr float kAgainWidth = 320.0f;
constexpr float kButtonHeight = 120.0f;
constexpr float kWordsWidth = 710.0f;
constexpr float kMovesWidth = 450.0f;  // the moves against par over the stars
constexpr float kHeight = 190.0f;
constexpr float kWidth = metrics::panelPadding * 2.0f + kWordsWidth + kMovesWidth + metrics::spacing * 3.0f +
                         kAgainWidth + metrics::iconButtonDiameter;
constexpr Vec2 kCentre{kScreen.x * 0.5f, metrics::margin + kHeight * 0.5f};  // below the tray and its studs
constexpr float kWordsX = -kWidth * 0.5f + metrics::panelPadding + kWordsWidth * 0.5f;
constexpr float kMovesX = kWordsX + kWordsWidth * 0.5f + metrics::spacing + kMovesWidth * 0.5f;
constexpr float kAgainX = kMovesX + kMovesWidth * 0.5f + metrics::spacing + kAgainWidth * 0.5f;
constexpr float kMenuX = kAgainX + kAgainWidth * 0.5f + metrics::spacing + metrics::iconButtonDiameter * 0.5f;
}  // namespace win

// The win screen: the congratulation, the pack it earned, another cut and the way back.
struct WinScreen {
    SceneObject* root = nullptr;
    MovesParts moves;
};

WinScreen addWinScreen(SceneObject& canvas, Style& style, platform::Engine& engine, puzzle::PuzzleHard& jigsaw,
                       const OwnPlay* own) {
    SceneObject& win = canvas.scene().createObject("WInn", &canvas);
    SceneObject& panel = style.panel(win, "Panel", win::kCentre, {win::kWidth, win::kHeight}).sceneObject();
    const platform::TextCatalog& words = text::texts(engine);
    style.label(panel, "Title", {win::kWordsX, 34.0f}, std::string(words.text(text::ShowcasePictureWhole)),
                TextSize::Heading, palette::text, {win::kWordsWidth, 0.0f});
    style.label(panel, "Bonus", {win::kWordsX, -44.0f},
                std::string(words.text(own != nullptr ? text::OwnNoCoins : text::JigsawBonusPack)),
                own != nullptr ? TextSize::Caption : TextSize::Body,
                own != nullptr ? palette::muted : palette::primaryDark, {win::kWordsWidth, 0.0f});
    ButtonParts again =
        style.button(panel, "Again", {win::kAgainX, 0.0f}, {win::kAgainWidth, win::kButtonHeight},
                     std::string(words.text(text::JigsawAgain)));
    again.button->addListener([&jigsaw] { jigsaw.NewGame(); });
    ButtonParts menu = style.iconButton(panel, "Menu", {win::kMenuX, 0.0f}, Icon::Menu);
    const std::string wayBack = own != nullptr ? std::string(kOwnPicturesScene) : std::string(core::kMenuScene);
    menu.button->addListener([&engine, wayBack] { engine.loadScene(wayBack); });
    const MovesParts moves =
        addMovesAndStars(panel, style, {win::kMovesX, -44.0f}, {win::kMovesX, 34.0f}, {win::kMovesWidth, 0.0f},
                         TextSize::Caption);
    if (own == nullptr) win.addComponent<progress::BonusPack>();
    else win.addComponent<OwnJigsawFinish>().pictureId = own->id;
    win.setActive(false);
    return {&win, moves};
}

}  // namespace

void buildJigsawScene(platform::Scene& scene, GameAssets& assets, const OwnPlay* own) {
    addSceneSettings<menu::Orientation>(scene);
    platform::Engine& engine = scene.engine();
    engine.camera().setOrthographicSize(5.0f);
    Style& style = assets.style();
    addSoundManager(scene, assets.sounds(), art::SoundId::PuzzleMusic);
    addPuzzleStartCounter(scene);

    // The tray shows where the picture goes once it is cut.
    SceneObject& tray = scene.createObject("Tray");
    tray.transform().setPosition({0.0f, 0.0f, 3.0f});
    tray.addComponent<platform::SpriteRenderer>().sprite = platform::Sprite::of(
        style.panelTexture(kPictureWidth + 2 * kTrayBorder, kPictureHeight + 2 * kTrayBorder, boardLook()),
        kPixelsPerUnit);

    SceneObject& picture = scene.createObject("Picture");
    picture.transform().setPosition({0.0f, 0.0f, 2.0f});  // behind the pieces
    auto& sprite = picture.addComponent<platform::SpriteRenderer>();
    sprite.sprite = platform::Sprite::of(
        own != nullptr ? own->picture : assets.picture(std::string(kJigsawScene), kPictureWidth, kPictureHeight),
        kPixelsPerUnit);
    const std::vector<platform::Ref<SceneObject>> studs = addCornerStuds(scene, style);

    auto& jigsaw = scene.createObject("PuzzleHard").addComponent<puzzle::PuzzleHard>();
    jigsaw.original = &sprite;
    jigsaw.pictures = studs;
    if (own == nullptr) watchFinish(jigsaw);  // an own picture is not the game's jigsaw
    if (own != nullptr) jigsaw.winTolerance = own->tolerance;

    SceneObject& canvas = style.canvas(scene, "Canvas", 0);
    const ButtonParts back = style.iconButton(canvas, "Back", {110.0f, kScreen.y - 110.0f}, Icon::Back, ButtonKind::Ghost);
    const std::string wayBack = own != nullptr ? std::string(kOwnPicturesScene) : std::string(core::kMenuScene);
    back.button->addListener([&engine, wayBack] { engine.loadScene(wayBack); });
    platform::Text& hint = style.label(canvas, "Hint", {kScreen.x * 0.5f, kScreen.y - 60.0f},
                                       std::string(text::texts(engine).text(text::JigsawHowTo)),
                                       TextSize::Caption, palette::textOnPrimary);
    const WinScreen won = addWinScreen(canvas, style, engine, jigsaw, own);
    jigsaw.WInn = won.root;
    // The jigsaw keeps no best time, so its moves are kept under the scene's name; an own picture's under its own.
    const std::string movesOf = own != nullptr ? core::keys::ownRecordKey(own->id) : std::string(kJigsawScene);
    addMoveCounter(scene, {movesOf, {}, {}, nullptr}, won.moves);

    // The waiting pieces leave the frame, the way back and the hint free, so none hides them or lies under
    // a button.
    jigsaw.keepClear = {&tray, back.object, &hint.sceneObject()};
    jigsaw.keepClear.insert(jigsaw.keepClear.end(), studs.begin(), studs.end());
    addJigsawKeys(scene, jigsaw, kScreen, static_cast<float>(kPictureWidth / jigsaw.columns), hint);
}

}  // namespace zenvi::scenes
