// The rotate-mode boards: sprite tiles in the world, each turned a quarter by a tap.
#include "scenes/rotate_board.h"

#include <string>

#include "platform/box_collider.h"
#include "platform/scene.h"
#include "platform/sprite_renderer.h"
#include "puzzle/random_rot.h"
#include "puzzle/tap_rotate.h"

namespace zenvi::scenes {

using platform::SceneObject;

// The tiles in reading order, from the top left, under one "Puzzle" object centred on the camera.
std::vector<platform::Ref<SceneObject>> addRotateTiles(SceneObject& puzzle,
                                                       const std::shared_ptr<const platform::Texture>& picture,
                                                       puzzle::GridSize grid, int tilePixels, float pixelsPerUnit) {
    const float tileUnits = static_cast<float>(tilePixels) / pixelsPerUnit;
    std::vector<platform::Ref<SceneObject>> tiles;
    for (int row = 0; row < grid.rows; ++row) {
        for (int column = 0; column < grid.columns; ++column) {
            SceneObject& tile = puzzle.scene().createObject("Tile" + std::to_string(tiles.size() + 1), &puzzle);
            tile.transform().setLocalPosition({(static_cast<float>(column) - static_cast<float>(grid.columns - 1) * 0.5f) * tileUnits,
                                          (static_cast<float>(grid.rows - 1) * 0.5f - static_cast<float>(row)) * tileUnits,
                                          0.0f});
            // Texture rows run bottom first, so the top row of tiles cuts the highest rectangle.
            const platform::Rect cell{static_cast<float>(column * tilePixels),
                                      static_cast<float>((grid.rows - 1 - row) * tilePixels),
                                      static_cast<float>(tilePixels), static_cast<float>(tilePixels)};
            tile.addComponent<platform::SpriteRenderer>().sprite =
                platform::Sprite{picture, cell, {0.5f, 0.5f}, pixelsPerUnit, {}};
            tile.addComponent<platform::BoxCollider2D>().size = {tileUnits, tileUnits};
            tile.addComponent<puzzle::TouchRotate>();
            tile.addComponent<puzzle::RandomRot>();
            tiles.emplace_back(&tile);
        }
    }
    return tiles;
}

}  // namespace zenvi::scenes
