// The award panel's spin: which frames flicker random numbers and when the real award takes over.
#pragma once

#include <cstdint>

namespace zenvi::progress {

// The spin runs from 2 s to 3 s after the panel appears and shows numbers from 100 to 998.
inline constexpr float kSpinStart = 2.0f;
inline constexpr float kSpinEnd = 3.0f;
inline constexpr std::int32_t kSpinNumberMin = 100;
inline constexpr std::int32_t kSpinNumberEnd = 999;  // excluded

// What one frame of the spin does, given the time since the panel appeared (this frame included).
struct SpinFrame {
    bool flicker = false;  // show the current number, draw the next one and set the spin's trigger
    bool finish = false;   // stop spinning and hand over to the award
};

constexpr SpinFrame spinFrame(float sinceShown, bool spinning) {
    if (sinceShown < kSpinStart) return {};
    return {spinning, sinceShown >= kSpinEnd};
}

}  // namespace zenvi::progress
