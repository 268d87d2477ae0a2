// Builds an own picture's puzzle through the packs' scene builders: only the picture, the win test's
// leniency, the record's key and the ways back differ.
#include "scenes/own_puzzle_scene.h"

#include <optional>
#include <string>

#include "core/scene_names.h"
#include "menu/screen_orientation.h"
#include "own/own_grid.h"
#include "own/own_pictures.h"
#include "own/picture_store.h"
#include "own/rgba_picture.h"
#include "own/suitability.h"
#include "platform/engine.h"
#include "platform/focus_scope.h"
#include "scenes/game_assets.h"
#include "scenes/jigsaw_scene.h"
#include "scenes/menu_screens.h"
#include "scenes/own_play.h"
#include "scenes/own_scene_names.h"
#include "scenes/puzzle_scene_parts.h"
#include "scenes/rotate_puzzle_scene.h"
#include "scenes/swap_puzzle_scene.h"
#include "text/language.h"
#include "text/text_ids.h"

namespace zenvi::scenes {
namespace {

using own::OwnGrid;
using platform::SceneObject;
using puzzle::GridFamily;

// The packs' family whose scene plays the grid; none for the jigsaw.
std::optional<GridFamily> familyOf(OwnGrid grid) {
    // There is no default branch, so a compiler that checks enum switches can point here when a
    // grid is added. The return below the switch covers a value outside the enum.
    switch (grid) {
        case OwnGrid::Rotate2x2: return GridFamily::X2;
        case OwnGrid::Rotate3x3: return GridFamily::X3;
        case OwnGrid::Rotate6x3: return GridFamily::X6;
        case OwnGrid::Swap3x3: return GridFamily::X3H;
        case OwnGrid::Swap4x4: return GridFamily::X4H;
        case OwnGrid::Swap8x4: return GridFamily::X8H;
        case OwnGrid::Jigsaw5x3: return std::nullopt;
    }
    return std::nullopt;
}

// Instead of a puzzle whose picture is gone: what happened, and the way back.
void buildMissingPicture(platform::Scene& scene, GameAssets& assets, const std::string& why) {
    addSceneSettings<menu::OrientationPort>(scene);
    Style& style = assets.style();
    SceneObject& canvas = style.canvas(scene, "Canvas", 0);
    addBackdrop(canvas, style);
    platform::Engine& engine = scene.engine();
    const platform::TextCatalog& words = text::texts(engine);
    const TopBar bar = addTopBar(canvas, style, std::string(words.text(text::OwnTitle)));
    // Shared by the top bar's arrow and the panel's button. It asks the engine directly, since
    // this screen has no loader of its own.
    const auto back = [&engine] { engine.loadScene(kOwnPicturesScene); };
    bar.back.button->addListener(back);
    style.panel(canvas, "Panel", {540.0f, 1000.0f}, {900.0f, 460.0f});
    style.label(canvas, "Why", {540.0f, 1080.0f}, why, TextSize::Body, palette::text, {800.0f, 200.0f});
    const ButtonParts ok = style.button(canvas, "BackToList", {540.0f, 880.0f}, {metrics::buttonWidth, metrics::buttonHeight},
                                        std::string(words.text(text::OwnBackToList)));
    ok.button->addListener(back);
    auto& focus = canvas.addComponent<platform::FocusScope>();
    focus.startOn(*ok.button);
    focus.back = bar.back.button;
}

// Works in steps that each need the one before: the entry gives the grid, the store gives the
// picture, both give the tolerance, and the grid picks the scene builder.
void buildOwnPuzzle(platform::Scene& scene, GameAssets& assets, int id) {
    const platform::TextCatalog& words = text::texts(scene.engine());
    const own::PictureStore store(scene.engine().store(), assets.ownPictures().shelf());
    const std::optional<own::OwnPictureEntry> entry = store.entry(id);
    // The two failures read differently: without an entry the picture is gone, while an entry
    // whose picture will not load shows the store's own error.
    if (!entry) return buildMissingPicture(scene, assets, std::string(words.text(text::OwnPictureGone)));
    const own::PictureStore::Loaded loaded = store.load(id, words);
    if (!loaded.picture) return buildMissingPicture(scene, assets, loaded.error);
    // The check does not refuse the puzzle here; its result serves to work out how lenient the win
    // test is.
    const own::Suitability check = own::checkSuitability(*loaded.picture, entry->grid, words);
    // This is a local and the builders get its address, so they may use the pointer only while
    // they run. What the scene needs longer is held by the shared pointers, which can be copied.
    const OwnPlay play{id, std::make_shared<const platform::Texture>(own::toTexture(*loaded.picture)),
                       std::make_shared<const puzzle::WinTolerance>(own::toleranceFrom(check))};
    const std::optional<GridFamily> family = familyOf(entry->grid);
    // Must stay ahead of the key below, which reads the family without a check.
    if (!family) return buildJigsawScene(scene, assets, &play);
    const puzzle::PuzzleKey key{1, 1, *family};  // gives only the family: the own play names everything else
    // The grids that swap map to the families ending in H, so Swap4x4 becomes X4H and goes to the
    // swap scene, while Rotate3x3 becomes X3 and falls through to the rotate scene.
    if (puzzle::isHard(*family)) return buildSwapPuzzleScene(scene, assets, key, &play);
    buildRotatePuzzleScene(scene, assets, key, &play);
}

}  // namespace

platform::SceneRegistry::Builder ownPuzzleSceneBuilder(std::string_view name, GameAssets& assets) {
    const std::optional<int> id = ownPuzzleId(name);
    // An empty builder tells the caller that the name is not an own puzzle's. Whether the picture
    // still exists is not asked here but when the scene is built.
    if (!id) return {};
    // The id is kept by value and the assets by reference, so the assets must outlive the builder.
    return [&assets, found = *id](platform::Scene& scene) { buildOwnPuzzle(scene, assets, found); };
}

}  // namespace zenvi::scenes
