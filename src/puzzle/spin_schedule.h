// The schedule of a tile's spin-up: how many turns, and the wait after each of them.
#pragma once

#include <cstdint>
#include <vector>

namespace zenvi::puzzle {

// The spin-up makes from 5 to 9 quarter turns; the draw's upper bound is excluded.
inline constexpr std::int32_t kSpinTurnsMin = 5;
inline constexpr std::int32_t kSpinTurnsEnd = 10;
// Waits between turns: quick at first, slower over the second half.
inline constexpr float kSpinQuickWait = 0.1f;
inline constexpr float kSpinSlowWait = 0.2f;

// turns × 0.5 rounded to the nearest integer, a half going to the even neighbour (5 gives 2, 7 gives 4).
std::int32_t halfRoundedToEven(std::int32_t turns);

// Whether the wait after the turn with this index (from 0) is the slow one.
bool spinSlowsAfter(std::int32_t turnIndex, std::int32_t turns);

// The wait after each turn of a spin-up of that many turns.
std::vector<float> spinWaits(std::int32_t turns);

}  // namespace zenvi::puzzle
