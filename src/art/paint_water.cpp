// Waves laid out on the water plane and seen in perspective: rows far away are squeezed together,
// and their detail fades before it could shimmer into noise.
#include "art/paint_water.h"

#include <algorithm>
#include <cmath>

#include "art/paint_noise.h"

namespace zenvi::art::easel {

void SeaLayer::paintRow(Image& image, int y) const {
    const float wy = frame_.worldY(y);
    const float depth = look_.horizon - wy;
    if (depth <= -frame_.pixel()) return;
    Rgb* row = image.row(y);
    const float below = std::max(depth, 0.0f);
    const float reach = std::max(look_.horizon - look_.bottom, 0.05f);
    // Distance across the water grows as 1 / depth below the horizon.
    const float distance = 0.05f / (below + 0.006f);
    const float rowHeightOfWave = below * below * 5.0f * static_cast<float>(frame_.height);
    const float detail = clamp01((rowHeightOfWave - 0.6f) * 0.5f);
    const float t = clamp01(below / reach);
    const Rgb base = mix(look_.far, look_.near, smoothstep(0.0f, 1.0f, std::sqrt(t)));
    const float cover = clamp01(depth * static_cast<float>(frame_.height) + 0.5f);
    const float glitterReach = 1.0f / (0.02f + below * 0.5f);
    const float patchShown = clamp01(below * 12.0f);  // gone where the patches would crowd into noise
    for (int x = 0; x < frame_.width; ++x) {
        const float wx = frame_.worldX(x);
        const float across = (wx - look_.sunX) * distance;
        // The lattices are turned against the rows, so no square of the noise grid lines up with them.
        const float u = across * 90.0f;
        const float v = distance * 70.0f;
        const float swell = noise2(u * 0.9f + v * 0.45f, v * 0.9f - u * 0.45f, look_.seed);
        const float cu = across * 260.0f + swell * 2.0f;
        const float cv = distance * 200.0f;
        const float chop = noise2(cu * 0.85f - cv * 0.5f, cv * 0.85f + cu * 0.5f, look_.seed + 1u);
        const float wave = (swell * 0.6f + chop * 0.4f - 0.5f) * detail * look_.waves;
        // Cloud shadows and wind patches lie broad on the water, so one stretch of open sea is not the next.
        const float patch = (noise2(across * 5.0f + 7.0f, distance * 7.0f, look_.seed + 3u) - 0.5f) * patchShown;
        Rgb c = base * (1.0f + wave * 0.35f + patch * 0.45f);
        const float crest = smoothstep(0.12f, 0.28f, wave) * (0.35f + 0.4f * t);
        c = mix(c, look_.crest, crest);
        if (look_.glitterAmount > 0.0f) {
            const float side = (wx - look_.sunX) * glitterReach;
            const float path = clamp01(1.0f - side * side);
            if (path > 0.0f) c = c + look_.glitter * (smoothstep(0.6f, 0.75f, chop) * path * look_.glitterAmount);
        }
        row[x] = cover >= 1.0f ? c : mix(row[x], c, cover);
    }
}

}  // namespace zenvi::art::easel
