// How different two square tiles look to a player: each blurred down to a few cells, then the mean
// absolute difference of their colours. Pure, and free of any scene, so that any picture can be checked.
#pragma once

#include <array>

#include "platform/texture.h"

namespace zenvi::art {

// A tile as the eye takes it in at a glance: the mean colour of each of kCells × kCells cells, rows
// bottom first. An odd count keeps the cells mirror-symmetric on any side, so a look turns exactly.
struct TileLook {
    static constexpr int kCells = 9;
    struct Cell {
        int r = 0, g = 0, b = 0;  // 0..255
        friend bool operator==(Cell, Cell) = default;
    };
    std::array<Cell, kCells * kCells> cells{};
    friend bool operator==(const TileLook&, const TileLook&) = default;
};

// The square of `picture` with its bottom-left pixel at (left, bottom) and `side` pixels across; the
// square must lie inside the picture.
struct TileSquare {
    int left;
    int bottom;
    int side;
};

TileLook lookOf(const platform::Texture& picture, TileSquare square);
// The look of the tile turned `quarterTurns` quarter turns anticlockwise (any count, negative too).
TileLook turned(const TileLook& look, int quarterTurns);
// The mean absolute difference per colour channel between two looks, 0 (alike) to 255.
double lookDistance(const TileLook& a, const TileLook& b);

}  // namespace zenvi::art
