// The tilt turn and the window around the aimed-at tilt, half a tap wide on each side.
#include "puzzle/tilt_turn.h"

#include <cmath>

namespace zenvi::puzzle {

platform::Quat tiltTurn() { return platform::Quat::euler(0.0f, 0.1f, 0.0f); }

platform::Quat tilted(platform::Quat orientation) { return orientation * tiltTurn(); }

bool atWinningTilt(platform::Quat worldOrientation) {
    const double halfTap = 0.5 * static_cast<double>(tiltTurn().y);
    return std::abs(static_cast<double>(worldOrientation.y) - kWinningTiltY) <= halfTap;
}

}  // namespace zenvi::puzzle
