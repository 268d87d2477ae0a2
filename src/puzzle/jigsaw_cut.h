// The jigsaw's cut as arithmetic: the grid of screen cells, each piece's name, home and size, and the
// scatter.
#pragma once

#include <cstdint>
#include <string>

#include "platform/math.h"
#include "platform/random.h"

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

// Where scattered pieces' centres may lie: the screen, kept far enough inside it that a piece, however it is
// turned, stays wholly on it. Never smaller than a point at the screen's centre.
platform::PixelRect scatterArea(const JigsawCut& cut, std::int32_t columns, std::int32_t lines,
                                std::int32_t screenWidth, std::int32_t screenHeight);

// Where no scattered piece's centre may lie: close enough to the picture's grid that the piece would overlap
// it. The pieces wait around the picture, so none is ever hidden under pieces already home.
platform::PixelRect pictureKeepOut(const JigsawCut& cut, std::int32_t columns, std::int32_t lines);

// A random whole pixel of the area (edges included), outside the keep-out (its edges allowed) and at least
// minDistance pixels from home; after a few draws that all fail, the area's corner farthest from home.
platform::Vec2 scatterPlace(const platform::PixelRect& area, const platform::PixelRect& keepOut, platform::Vec2 home,
                            float minDistance, platform::Random& random);
// The same with nothing kept out.
platform::Vec2 scatterPlace(const platform::PixelRect& area, platform::Vec2 home, float minDistance,
                            platform::Random& random);

}  // namespace zenvi::puzzle
