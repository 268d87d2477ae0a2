// Builds a swap-mode puzzle scene: the tiles and their slots on the puzzle canvas "CanvasPZ", the screens of
// every puzzle scene above it, and the controller and intro of the key's family.
#include "scenes/swap_puzzle_scene.h"

#include <string>
#include <vector>

#include "menu/screen_orientation.h"
#include "platform/scene_object.h"
#include "puzzle/long_press_drag.h"
#include "puzzle/slot_trigger.h"
#include "puzzle/swap_controller.h"
#include "puzzle/swap_intro.h"
#include "scenes/game_assets.h"
#include "scenes/puzzle_scene_parts.h"
#include "scenes/swap_board.h"
#include "text/language.h"
#include "text/text_ids.h"

namespace zenvi::scenes {
namespace {

using platform::SceneObject;
using puzzle::GridFamily;
using puzzle::PuzzleKey;

struct BoardLayout {
    int tilePixels;
    float dropPixels;  // how far below the screen's centre the board sits, its tray clear of the play bar
};

// Only X8H lowers the board; X3H gets 320-pixel tiles and any other family falls through to 240.
BoardLayout layoutOf(GridFamily family) {
    if (family == GridFamily::X8H) return {192, 90.0f};
    return {family == GridFamily::X3H ? 320 : 240, 0.0f};
}

// The recipe shared by the families, which differ in controller, intro and orientation component.
// The order matters: the board is built first because the cursor, controller and intro work on its
// tiles and slots, and the screens come before the cursor and the intro, which take them as
// arguments.
template <class Controller, class Intro, class Orientation>
void buildFamily(platform::Scene& scene, GameAssets& assets, PuzzleKey key, const OwnPlay* own) {
    addSceneSettings<Orientation>(scene);
    const BoardLayout board = layoutOf(key.family);
    const BoardSpot spot = boardSpotOf(assets, key, board.tilePixels, board.dropPixels, own);

    SceneObject& puzzleCanvas = assets.style().canvas(scene, std::string(puzzle::kPuzzleCanvasName), 0);
    SceneObject& puzzle = scene.createObject("Puzzle", &puzzleCanvas);
    // addSwapBoard makes one slot and one tile per grid cell, so tiles.size() below also serves as
    // the number of slots. A 3 by 3 grid gives 9 of each.
    std::vector<platform::Ref<SceneObject>> tiles = addSwapBoard<puzzle::LongKlick, puzzle::TriggerKlick>(
        puzzle, assets.style(), spot.picture, spot.grid, static_cast<float>(board.tilePixels));
    const PuzzleScreens screens = addPuzzleScreens(
        scene, assets, puzzle,
        {key, spot.picture, std::string(text::texts(scene.engine()).text(text::PuzzleSwapHowTo)), 1, true,
         own});

    // The slots are looked up through the scene, so this has to follow addSwapBoard, which creates
    // them.
    addPuzzleCursor<puzzle::SwapCursor>(scene, screens,
                                        {.grid = spot.grid, .cells = slotsOf(scene, tiles.size()),
                                         .cellPixels = static_cast<float>(board.tilePixels), .board = &puzzle,
                                         .lockCanvas = &puzzleCanvas, .words = KeysScreen::Swap,
                                         .screen = designScreenOf(key.family), .help = screens.help});
    auto [control, intro, moves] = addControlAndIntro<Controller, Intro>(scene, key, tiles, screens, puzzle, own);
    moves.slots = slotsOf(scene, tiles.size());
    // The controller gets a copy of the list here, while the intro takes over the original below.
    // Moving the list first would leave nothing dependable to copy or to count.
    control.pick = tiles;
    control.Puzzle = &puzzle;
    intro.Qube = std::move(tiles);
}

}  // namespace

// The family in the key picks the controller, intro and orientation types at compile time through
// buildFamily. X8H is the one family built with menu::Orientation instead of
// menu::OrientationPort. A key of any other family is logged as an error and adds nothing to the
// scene.
void buildSwapPuzzleScene(platform::Scene& scene, GameAssets& assets, PuzzleKey key, const OwnPlay* own) {
    switch (key.family) {
        case GridFamily::X3H:
            return buildFamily<puzzle::GameControlHard, puzzle::StartGameHard, menu::OrientationPort>(scene, assets, key, own);
        case GridFamily::X4H:
            return buildFamily<puzzle::SRHGameControl, puzzle::SRHStartGame, menu::OrientationPort>(scene, assets, key, own);
        case GridFamily::X8H:
            return buildFamily<puzzle::LRHGameControl, puzzle::LRHStartGame, menu::Orientation>(scene, assets, key, own);
        default:
            scene.engine().log().error("not a swap puzzle: " + key.text());
    }
}

}  // namespace zenvi::scenes
