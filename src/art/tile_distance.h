// How different two square tiles look to a player: each blurred down to a few cells, then the mean
// absolute difference of their colours. Pure, and free of any scene, so that any picture can be checked.
#pragma once

#include <array>

#include "platform/texture.h"

namespace zenvi::art {

// A tile as the eye takes it in at a glance: the mean colour of each of kCells × kCells cells, rows
// bottom first. Nine cells blur away what cannot place a tile (a different scatter of stars, of wave
// crests, of grain) and keep clouds, props, silhouettes and the run of a gradient. An odd count keeps
// the cells mirror-symmetric on any side, so a look turns exactly.
struct TileLook {
    static constexpr int kCells = 9;
    struct Cell {
        int r = 0, g = 0, b = 0;  // 0..255
        friend bool operator==(Cell, Cell) = default;
    };
    std::array<Cell, kCells * kCells> cells{};
    friend bool operator==(const TileLook&, const TileLook&) = default;
};

// The least distance at which a player tells two tiles (or a tile and itself turned) apart at a
// glance on a phone, where a tile of the 8 × 4 grid is about 90 points across. Chosen by looking at
// tile pairs: below 6 they were plain sky, water or star fields that pass for each other; from 6 up a
// cloud, a swell of light or a prop mostly tells them apart and shows which way is up. (Bare star
// fields stay hard to turn well above 6, so the space pictures keep gas and an airglow behind theirs.)
inline constexpr double kTilesTellApart = 6.0;

// The square of `picture` with its bottom-left pixel at (left, bottom) and `side` pixels across; the
// square must lie inside the picture.
struct TileSquare {
    int left;
    int bottom;
    int side;
};

// The look of that square of the picture.
TileLook lookOf(const platform::Texture& picture, TileSquare square);
// The look of the tile turned `quarterTurns` quarter turns anticlockwise (any count, negative too).
TileLook turned(const TileLook& look, int quarterTurns);
// The mean absolute difference per colour channel between two looks, 0 (alike) to 255.
double lookDistance(const TileLook& a, const TileLook& b);

}  // namespace zenvi::art
