// Builds a rotate-mode puzzle scene: one assembly, with the controller, intro and orientation of the key's family.
#include "scenes/rotate_puzzle_scene.h"

#include <string>
#include <vector>

#include "menu/screen_orientation.h"
#include "platform/engine.h"
#include "platform/scene_object.h"
#include "puzzle/game_control.h"
#include "puzzle/start_game.h"
#include "scenes/game_assets.h"
#include "scenes/puzzle_scene_parts.h"
#include "scenes/rotate_board.h"
#include "text/language.h"
#include "text/text_ids.h"

namespace zenvi::scenes {
namespace {

using platform::SceneObject;
using puzzle::GridFamily;
using puzzle::PuzzleKey;

// How big a family's tiles are: screen pixels per tile, the camera's pixels per world unit, and how far
// below the screen's centre the board sits, in pixels. The landscape board lies low enough for its top row to
// stay clear of the play bar's buttons.
struct BoardSize {
    int tilePixels;
    float pixelsPerUnit;
    float dropPixels;
};

BoardSize boardOf(GridFamily family) {
    if (family == GridFamily::X6) return {250, 108.0f, 80.0f};  // landscape: 1080 pixels over ten units
    return {family == GridFamily::X2 ? 480 : 320, 192.0f, 0.0f};
}

template <class Controller, class Intro, class Orientation>
void buildFamily(platform::Scene& scene, GameAssets& assets, PuzzleKey key, const OwnPlay* own) {
    addSceneSettings<Orientation>(scene);
    const BoardSize board = boardOf(key.family);
    const BoardSpot spot = boardSpotOf(assets, key, board.tilePixels, board.dropPixels, own);

    SceneObject& puzzle = scene.createObject("Puzzle");
    puzzle.transform().setLocalPosition({0.0f, -board.dropPixels / board.pixelsPerUnit, 0.0f});
    std::vector<platform::Ref<SceneObject>> tiles =
        addRotateTiles(puzzle, spot.picture.picture, spot.grid, board.tilePixels, board.pixelsPerUnit);
    const PuzzleScreens screens = addPuzzleScreens(
        scene, assets, puzzle,
        {key, spot.picture, std::string(text::texts(scene.engine()).text(text::PuzzleRotateHowTo)), 0, false,
         own});
    addPuzzleCursor<puzzle::RotateCursor>(scene, screens,
                                          {.grid = spot.grid, .cells = tiles, .cellPixels = static_cast<float>(board.tilePixels),
                                           .board = &puzzle, .sortingOrder = -1,
                                           .screen = designScreenOf(key.family), .help = screens.help});
    addControlAndIntro<Controller, Intro>(scene, key, std::move(tiles), screens, puzzle, own);
}

}  // namespace

void buildRotatePuzzleScene(platform::Scene& scene, GameAssets& assets, PuzzleKey key, const OwnPlay* own) {
    switch (key.family) {
        case GridFamily::X2:
            return buildFamily<puzzle::GameControl, puzzle::StartGame, menu::OrientationPort>(scene, assets, key, own);
        case GridFamily::X3:
            return buildFamily<puzzle::GameControlSR, puzzle::StartGameSR, menu::OrientationPort>(scene, assets, key, own);
        case GridFamily::X6:
            return buildFamily<puzzle::GameControlLR, puzzle::StartGameLR, menu::Orientation>(scene, assets, key, own);
        default:
            scene.engine().log().error("not a rotate puzzle: " + key.text());
    }
}

}  // namespace zenvi::scenes
