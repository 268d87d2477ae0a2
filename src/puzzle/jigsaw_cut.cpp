// The jigsaw's cut: integer pixel arithmetic on the screen, floats only where the world begins.
#include "puzzle/jigsaw_cut.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace zenvi::puzzle {

namespace {

constexpr int kScatterDraws = 16;

// Centres from lo to hi (inclusive) along one axis, or the middle when the piece cannot fit.
struct Span {
    std::int32_t lo;
    std::int32_t hi;
};

Span centreSpan(std::int32_t screen, std::int32_t margin) {
    std::int32_t lo = margin;
    std::int32_t hi = screen - margin;
    if (hi < lo) lo = hi = (lo + hi) / 2;
    return {lo, hi};
}

// Half the longer side of a piece: a quarter turn swaps its sides.
std::int32_t halfPiece(const JigsawCut& cut) { return (std::max(cut.w_cell, cut.h_cell) + 1) / 2; }

bool strictlyInside(const platform::PixelRect& rect, platform::Vec2 p) {
    return p.x > static_cast<float>(rect.x) && p.x < static_cast<float>(rect.x + rect.width) &&
           p.y > static_cast<float>(rect.y) && p.y < static_cast<float>(rect.y + rect.height);
}

float pixelDistance(platform::Vec2 a, platform::Vec2 b) {
    return std::hypot(a.x - b.x, a.y - b.y);
}

platform::Vec2 farthestCorner(const platform::PixelRect& area, platform::Vec2 home) {
    const float left = static_cast<float>(area.x), right = static_cast<float>(area.x + area.width);
    const float bottom = static_cast<float>(area.y), top = static_cast<float>(area.y + area.height);
    const std::array<platform::Vec2, 4> corners{{{left, bottom}, {right, bottom}, {right, top}, {left, top}}};
    return *std::max_element(corners.begin(), corners.end(), [&](platform::Vec2 a, platform::Vec2 b) {
        return pixelDistance(a, home) < pixelDistance(b, home);
    });
}

}  // namespace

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
        return static_cast<float>(static_cast<std::int32_t>(v * 100.0f)) / 100.0f;
    };
    return {twoDecimals(homePoint.x), twoDecimals(homePoint.y), static_cast<float>(index) / 100.0f};
}

float piecePixelsPerUnit(std::int32_t screenHeight, float orthographicSize) {
    return std::nearbyint(static_cast<float>(screenHeight) / (2.0f * orthographicSize));
}

platform::PixelRect scatterArea(const JigsawCut& cut, std::int32_t /*columns*/, std::int32_t /*lines*/,
                                std::int32_t screenWidth, std::int32_t screenHeight) {
    const std::int32_t margin = halfPiece(cut);
    const Span across = centreSpan(screenWidth, margin);
    const Span down = centreSpan(screenHeight, margin);
    return {across.lo, down.lo, across.hi - across.lo, down.hi - down.lo};
}

platform::PixelRect pictureKeepOut(const JigsawCut& cut, std::int32_t columns, std::int32_t lines) {
    const std::int32_t margin = halfPiece(cut);
    return {cut.xAdd - margin, cut.yAdd - margin, columns * cut.w_cell + 2 * margin, lines * cut.h_cell + 2 * margin};
}

platform::Vec2 scatterPlace(const platform::PixelRect& area, const platform::PixelRect& keepOut, platform::Vec2 home,
                            float minDistance, platform::Random& random) {
    for (int draw = 0; draw < kScatterDraws; ++draw) {
        const platform::Vec2 place{static_cast<float>(random.range(area.x, area.x + area.width + 1)),
                                   static_cast<float>(random.range(area.y, area.y + area.height + 1))};
        if (pixelDistance(place, home) >= minDistance && !strictlyInside(keepOut, place)) return place;
    }
    return farthestCorner(area, home);
}

platform::Vec2 scatterPlace(const platform::PixelRect& area, platform::Vec2 home, float minDistance,
                            platform::Random& random) {
    return scatterPlace(area, platform::PixelRect{}, home, minDistance, random);
}

}  // namespace zenvi::puzzle
