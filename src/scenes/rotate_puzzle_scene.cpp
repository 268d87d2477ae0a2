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

namespace zenvi::scenes {
namespace {

using platform::SceneObject;
using platform::Vec2;
using puzzle::GridFamily;
using puzzle::PuzzleKey;

// How big a family's tiles are: screen pixels per tile, the camera's pixels per world unit, and how far
// below the screen's centre the board sits, in pixels, to keep clear of the play bar.
struct BoardSize {
    int tilePixels;
    float pixelsPerUnit;
    float dropPixels;
};

BoardSize boardOf(GridFamily family) {
    if (family == GridFamily::X6) return {250, 108.0f, 40.0f};  // landscape: 1080 pixels over ten units
    return {family == GridFamily::X2 ? 480 : 320, 192.0f, 0.0f};
}

template <class Controller, class Intro, class Orientation>
void buildFamily(platform::Scene& scene, GameAssets& assets, PuzzleKey key) {
    addSceneSettings<Orientation>(scene);
    const puzzle::GridSize grid = puzzle::gridOf(key.family);
    const BoardSize board = boardOf(key.family);
    const Vec2 screen = designScreenOf(key.family);
    const Vec2 picturePixels{static_cast<float>(grid.columns * board.tilePixels),
                             static_cast<float>(grid.rows * board.tilePixels)};
    const auto picture = assets.picture(key.text(), static_cast<int>(picturePixels.x), static_cast<int>(picturePixels.y));

    SceneObject& puzzle = scene.createObject("Puzzle");
    puzzle.transform().setLocalPosition({0.0f, -board.dropPixels / board.pixelsPerUnit, 0.0f});
    std::vector<platform::Ref<SceneObject>> tiles =
        addRotateTiles(puzzle, picture, grid, board.tilePixels, board.pixelsPerUnit);
    const PuzzleScreens screens = addPuzzleScreens(
        scene, assets, puzzle,
        {key, {{screen.x * 0.5f, screen.y * 0.5f - board.dropPixels}, picturePixels, picture},
         "Нажми на плитку — она повернётся"});

    auto& control = scene.createObject("GameControl").addComponent<Controller>();
    wireController(control, key, std::move(tiles), screens);
    wireIntro(scene.createObject("Intro").addComponent<Intro>(), screens, puzzle, control);
}

}  // namespace

void buildRotatePuzzleScene(platform::Scene& scene, GameAssets& assets, PuzzleKey key) {
    switch (key.family) {
        case GridFamily::X2:
            return buildFamily<puzzle::GameControl, puzzle::StartGame, menu::OrientationPort>(scene, assets, key);
        case GridFamily::X3:
            return buildFamily<puzzle::GameControlSR, puzzle::StartGameSR, menu::OrientationPort>(scene, assets, key);
        case GridFamily::X6:
            return buildFamily<puzzle::GameControlLR, puzzle::StartGameLR, menu::Orientation>(scene, assets, key);
        default:
            scene.engine().log().error("not a rotate puzzle: " + key.text());
    }
}

}  // namespace zenvi::scenes
