// The tolerant win test of puzzles made from the player's own pictures: a tile that looks the same turned
// counts as upright in that turn, and tiles that look alike count as home in each other's slots. The game's
// own pictures are painted so that no tile is ambiguous, and their puzzles keep the exact test.
#pragma once

#include <array>
#include <cstddef>
#include <optional>
#include <vector>

#include "platform/math.h"

namespace zenvi::puzzle {

struct WinTolerance {
    // [tile][k]: turned k quarter turns, the tile looks upright ([tile][0] is always true).
    std::vector<std::array<bool, 4>> uprightTurns;
    // The tile's lookalike class: tiles of one class look the same; a tile alone has a class of its own.
    std::vector<int> lookalikeClass;
};

// How many quarter turns (0..3) from upright a tile's orientation is about the view axis; nothing while it
// stands between quarters.
std::optional<int> quarterTurnsOf(platform::Quat orientation);

// Whether the tile, turned as it is, counts as upright: exactly upright without a tolerance; with one,
// also in any turn the tile looks the same in.
bool countsUpright(const WinTolerance* tolerance, std::size_t tile, platform::Quat orientation);
// Whether the tile lying in the slot (both in picture order, from 0) counts as home: its own slot without a
// tolerance; with one, also the slot of any tile that looks the same.
bool countsHome(const WinTolerance* tolerance, std::size_t tile, std::size_t slot);

}  // namespace zenvi::puzzle
