// The quarter turn of a tile about the view axis, and the exact upright test the controllers rely on.
#pragma once

#include <cstdint>

#include "platform/math.h"

namespace zenvi::puzzle {

// q ⊗ t with t the quarter turn (0, 0, 0.70710677, 0.70710677): a turn about the tile's own axes.
platform::Quat quarterTurned(platform::Quat orientation);

// The orientation after that many quarter turns, one after another (none for a count of 0 or less).
platform::Quat quarterTurnedTimes(platform::Quat orientation, std::int32_t turns);

// Upright means the z part is exactly zero, of either sign; four quarter turns bring it back to that.
bool isUpright(platform::Quat orientation);

}  // namespace zenvi::puzzle
