/*
 * Places swap tiles on a grid and cuts each tile's part out of the picture. One index, counted
 * from zero in reading order, drives both the position and the texture rectangle, so a tile at
 * home shows the part that belongs there. Tray and tiles are laid out around the same spot centre.
 */
#include "scenes/swap_board.h"

#include <string>

#include "platform/scene.h"

namespace zenvi::scenes {
namespace {

constexpr float kBoardMargin = 14.0f;  // the tray around the tiles, in pixels

}  // namespace

platform::Vec2 homeOfTile(int index, puzzle::GridSize grid, float tilePixels, platform::Vec2 centre) {
    const int column = index % grid.columns;
    const int row = index / grid.columns;
    // Offsets count from the middle of the grid, so odd and even sizes both stay centred: with 4
    // columns of 240 pixels, column 0 lies at (0 - 1.5) * 240 = -360 and column 3 at 360. The row
    // is subtracted, so row 0 gets the largest y.
    return {centre.x + (static_cast<float>(column) - static_cast<float>(grid.columns - 1) * 0.5f) * tilePixels,
            centre.y + (static_cast<float>(grid.rows - 1) * 0.5f - static_cast<float>(row)) * tilePixels};
}

void addBoardTray(platform::SceneObject& puzzle, Style& style, const PictureSpot& spot) {
    style.panel(puzzle, "Frame", spot.centre, spot.size + platform::Vec2{kBoardMargin * 2.0f, kBoardMargin * 2.0f},
                boardLook());
}

platform::SceneObject& addTileImage(platform::SceneObject& puzzle, int index, const PictureSpot& spot,
                                    puzzle::GridSize grid, float tilePixels) {
    const platform::Vec2 home = homeOfTile(index, grid, tilePixels, spot.centre);
    platform::SceneObject& tile = puzzle.scene().createObject("Tile" + std::to_string(index + 1), &puzzle);
    tile.setTag(std::string(puzzle::kDraggableTag));
    tile.transform().setPosition({home.x, home.y, 0.0f});
    // Texture rows run bottom first, so the top row of tiles cuts the highest rectangle.
    const int column = index % grid.columns;
    // With 3 rows, index 0 gives row 2 from the bottom, so 320-pixel tiles cut it from y = 640.
    const int rowFromBottom = grid.rows - 1 - index / grid.columns;
    auto& image = tile.addComponent<platform::Image>();
    image.sprite = platform::Sprite{spot.picture,
                                    {static_cast<float>(column) * tilePixels, static_cast<float>(rowFromBottom) * tilePixels,
                                     tilePixels, tilePixels},
                                    {0.5f, 0.5f},
                                    100.0f,
                                    {}};
    image.size = {tilePixels, tilePixels};
    tile.addComponent<platform::BoxCollider2D>().size = {tilePixels * kOverlapShare, tilePixels * kOverlapShare};
    return tile;
}

}  // namespace zenvi::scenes
