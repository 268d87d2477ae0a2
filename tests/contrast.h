// WCAG contrast of colours, for the tests that check that a text stands out from what lies behind it.
#pragma once

#include <algorithm>
#include <cmath>

#include "platform/math.h"

namespace zenvi::testing {

inline double luminance(platform::Color c) {
    const auto linear = [](float v) {
        return v <= 0.04045f ? v / 12.92 : std::pow((static_cast<double>(v) + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

// The top colour composited over an opaque ground.
inline platform::Color over(platform::Color top, platform::Color ground) {
    return {top.r * top.a + ground.r * (1 - top.a), top.g * top.a + ground.g * (1 - top.a),
            top.b * top.a + ground.b * (1 - top.a), 1.0f};
}

// The contrast ratio of two opaque colours, from 1 to 21.
inline double contrast(platform::Color a, platform::Color b) {
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

}  // namespace zenvi::testing
