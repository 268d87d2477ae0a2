// The tilt puzzle's turn arithmetic: a tap tilts a tile by 0.1 degree about its own y axis.
#pragma once

#include "platform/math.h"

namespace zenvi::puzzle {

// The tap's turn, the quaternion of the angles (0°, 0.1°, 0°).
platform::Quat tiltTurn();

// q ⊗ tiltTurn(): a turn about the tile's own axes, as a quarter turn is composed.
platform::Quat tilted(platform::Quat orientation);

// The y part the tilt puzzle aims at.
inline constexpr double kWinningTiltY = 0.1;

// A tile counts as set when its y part, widened to double, lies within half of one tap's change of
// 0.1, so exactly the tap nearest to the aim is accepted (an exact comparison could never pass).
bool atWinningTilt(platform::Quat worldOrientation);

}  // namespace zenvi::puzzle
