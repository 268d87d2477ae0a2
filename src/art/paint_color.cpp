// The painter's own sine and angle: short polynomials, the same on every machine.
#include "art/paint_color.h"

#include <algorithm>
#include <cmath>

namespace zenvi::art::easel {

float sinTurns(float turns) {
    const float t = turns - std::floor(turns + 0.5f);  // -0.5 .. 0.5
    const float y = 8.0f * t - 16.0f * t * std::fabs(t);
    return 0.225f * (y * std::fabs(y) - y) + y;
}

float angleTurns(float y, float x) {
    const float ax = std::fabs(x);
    const float ay = std::fabs(y);
    if (ax == 0.0f && ay == 0.0f) return 0.0f;
    // atan on 0..1 by a short odd polynomial, then folded out to the right octant.
    const float t = std::min(ax, ay) / std::max(ax, ay);
    const float t2 = t * t;
    float a = t * (0.15915494f + t2 * (-0.0528f + t2 * (0.0251f - t2 * 0.0085f)));
    if (ay > ax) a = 0.25f - a;
    if (x < 0.0f) a = 0.5f - a;
    return y < 0.0f ? -a : a;
}

}  // namespace zenvi::art::easel
