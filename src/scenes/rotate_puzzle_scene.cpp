// Builds a rotate-mode puzzle scene: one assembly, with the controller, intro and orientation of the key's family.
#include "scenes/rotate_puzzle_scene.h"

#include <string>
#include <vector>

#include "menu/screen_orientation.h"
#include "platform/box_collider.h"
#include "platform/engine.h"
#include "platform/scene_object.h"
#include "platform/sprite_renderer.h"
#include "puzzle/game_control.h"
#include "puzzle/random_rot.h"
#include "puzzle/start_game.h"
#include "puzzle/tap_rotate.h"
#include "scenes/game_assets.h"
#include "scenes/puzzle_scene_parts.h"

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

// The tiles in reading order, from the top left, under one "Puzzle" object centred on the camera.
std::vector<platform::Ref<SceneObject>> addTiles(SceneObject& puzzle, const std::shared_ptr<const platform::Texture>& picture,
                                                 puzzle::GridSize grid, BoardSize board) {
    const float tileUnits = static_cast<float>(board.tilePixels) / board.pixelsPerUnit;
    std::vector<platform::Ref<SceneObject>> tiles;
    for (int row = 0; row < grid.rows; ++row) {
        for (int column = 0; column < grid.columns; ++column) {
            SceneObject& tile = puzzle.scene().createObject("Tile" + std::to_string(tiles.size() + 1), &puzzle);
            tile.transform().setLocalPosition({(static_cast<float>(column) - static_cast<float>(grid.columns - 1) * 0.5f) * tileUnits,
                                          (static_cast<float>(grid.rows - 1) * 0.5f - static_cast<float>(row)) * tileUnits,
                                          0.0f});
            // Texture rows run bottom first, so the top row of tiles cuts the highest rectangle.
            const platform::Rect cell{static_cast<float>(column * board.tilePixels),
                                      static_cast<float>((grid.rows - 1 - row) * board.tilePixels),
                                      static_cast<float>(board.tilePixels), static_cast<float>(board.tilePixels)};
            tile.addComponent<platform::SpriteRenderer>().sprite =
                platform::Sprite{picture, cell, {0.5f, 0.5f}, board.pixelsPerUnit, {}};
            tile.addComponent<platform::BoxCollider2D>().size = {tileUnits, tileUnits};
            tile.addComponent<puzzle::TouchRotate>();
            tile.addComponent<puzzle::RandomRot>();
            tiles.emplace_back(&tile);
        }
    }
    return tiles;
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
    std::vector<platform::Ref<SceneObject>> tiles = addTiles(puzzle, picture, grid, board);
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
