// When the next frame may differ from the last: game times, with "every frame" and "nothing due" at the ends.
#pragma once

#include <limits>

namespace zenvi::platform {

// A game time at or before the clock's present means the very next frame may differ.
inline constexpr double kChangesEveryFrame = -std::numeric_limits<double>::infinity();
// Nothing changes by itself: only input or work from outside can.
inline constexpr double kNoChangeDue = std::numeric_limits<double>::infinity();

}  // namespace zenvi::platform
