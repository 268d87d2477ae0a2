// The jigsaw's cut as arithmetic: the grid of screen cells, and each piece's name, home and size.
#pragma once

#include <cstdint>
#include <string>

#include "platform/math.h"

namespace zenvi::puzzle {

// The grid in screen pixels: cell size and the left and bottom margins that centre it on the screen.
struct JigsawCut {
    std::int32_t w_cell = 0;
    std::int32_t h_cell = 0;
    std::int32_t xAdd = 0;
    std::int32_t yAdd = 0;
    friend bool operator==(JigsawCut, JigsawCut) = default;
};

// The grid for a picture drawn between the screen points lowerLeft and upperRight. The picture's size is
// truncated to whole pixels and the grid centred on the screen, so the picture must be drawn centred too;
// pixels left over at the right and top edges belong to no piece.
JigsawCut jigsawCut(platform::Vec2 lowerLeft, platform::Vec2 upperRight, std::int32_t screenWidth,
                    std::int32_t screenHeight, std::int32_t columns, std::int32_t lines);

// The screen pixels of one cell; row 0 is at the bottom, column 0 at the left.
platform::PixelRect cellRect(const JigsawCut& cut, std::int32_t row, std::int32_t column);
// The cell's centre, halved in integers as the rectangle is.
platform::Vec2 cellCentre(const JigsawCut& cut, std::int32_t row, std::int32_t column);

// Pieces are counted row by row from the bottom-left cell.
std::int32_t pieceIndex(std::int32_t row, std::int32_t column, std::int32_t columns);
std::string pieceName(std::int32_t index);

// The home of piece `index` whose cell centre lies at homePoint in the world: x and y cut to two
// decimals toward zero, and each piece one hundredth deeper than the one before.
platform::Vec3 homePosition(platform::Vec3 homePoint, std::int32_t index);

// Texture pixels per world unit that make one texture pixel cover one screen pixel, to the nearest whole
// (a half to the even neighbour, as the game rounds elsewhere).
float piecePixelsPerUnit(std::int32_t screenHeight, float orthographicSize);

// The screen pixels the cells cover together: the picture less any leftover pixels at its right and top.
platform::PixelRect gridRect(const JigsawCut& cut, std::int32_t columns, std::int32_t lines);

}  // namespace zenvi::puzzle
