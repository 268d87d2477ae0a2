// The jigsaw's cut: integer pixel arithmetic on the screen, floats only where the world begins.
#include "puzzle/jigsaw_cut.h"

#include <cmath>

namespace zenvi::puzzle {

// Works out the jigsaw's grid and the values each piece is built from. jigsawCut comes first, and
// its result feeds cellRect, cellCentre and gridRect, so they agree on cell size and margins.
// columns and lines must not be zero, as both divide. A 610 by 400 picture on an 800 by 600
// screen, cut 3 by 2, gives cells of 203 by 200 and margins of 95 and 100.
JigsawCut jigsawCut(platform::Vec2 lowerLeft, platform::Vec2 upperRight, std::int32_t screenWidth,
                    std::int32_t screenHeight, std::int32_t columns, std::int32_t lines) {
    const auto pictureWidth = static_cast<std::int32_t>(upperRight.x - lowerLeft.x);
    const auto pictureHeight = static_cast<std::int32_t>(upperRight.y - lowerLeft.y);
    return {pictureWidth / columns, pictureHeight / lines, (screenWidth - pictureWidth) / 2,
            (screenHeight - pictureHeight) / 2};
}

platform::PixelRect cellRect(const JigsawCut& cut, std::int32_t row, std::int32_t column) {
    return {column * cut.w_cell + cut.xAdd, row * cut.h_cell + cut.yAdd, cut.w_cell, cut.h_cell};
}

platform::Vec2 cellCentre(const JigsawCut& cut, std::int32_t row, std::int32_t column) {
    return {static_cast<float>(column * cut.w_cell + cut.w_cell / 2 + cut.xAdd),
            static_cast<float>(row * cut.h_cell + cut.h_cell / 2 + cut.yAdd)};
}

std::int32_t pieceIndex(std::int32_t row, std::int32_t column, std::int32_t columns) {
    return row * columns + column;
}

std::string pieceName(std::int32_t index) {
    return "Puzzle: " + std::to_string(index);
}

platform::Vec3 homePosition(platform::Vec3 homePoint, std::int32_t index) {
    auto twoDecimals = [](float v) {
        // The cast drops the fraction: 1.239 becomes 123 and then 1.23, and -1.239 becomes -1.23.
        return static_cast<float>(static_cast<std::int32_t>(v * 100.0f)) / 100.0f;
    };
    // Depth comes from the index alone, so piece 7 lies at 0.07 whatever homePoint.z is.
    return {twoDecimals(homePoint.x), twoDecimals(homePoint.y), static_cast<float>(index) / 100.0f};
}

float piecePixelsPerUnit(std::int32_t screenHeight, float orthographicSize) {
    // Twice the orthographic size is the view's height in world units: 500 pixels at size 4 give
    // 62.5, rounded to 62.
    return std::nearbyint(static_cast<float>(screenHeight) / (2.0f * orthographicSize));
}

platform::PixelRect gridRect(const JigsawCut& cut, std::int32_t columns, std::int32_t lines) {
    return {cut.xAdd, cut.yAdd, columns * cut.w_cell, lines * cut.h_cell};
}

}  // namespace zenvi::puzzle
