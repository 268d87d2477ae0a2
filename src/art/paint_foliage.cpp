// Packed crowns on a jittered grid. Crown centres sit in the middle 60% of their cells and reach 0.7
// of a cell, so only the four cells nearest a point can cover it.
#include "art/paint_foliage.h"

#include <cmath>

#include "art/paint_noise.h"

namespace zenvi::art::easel {

Crown crownAt(float x, float y, float size, std::uint32_t seed) {
    const float u = x / size;
    const float v = y / size;
    const std::int32_t iu = floorToInt(u);
    const std::int32_t iv = floorToInt(v);
    const std::int32_t firstU = u - static_cast<float>(iu) < 0.5f ? iu - 1 : iu;
    const std::int32_t firstV = v - static_cast<float>(iv) < 0.5f ? iv - 1 : iv;
    Crown best{0.55f, latticeValue(iu, iv, seed + 9u)};
    float frontmost = 1e9f;
    for (std::int32_t j = firstV; j <= firstV + 1; ++j) {
        for (std::int32_t i = firstU; i <= firstU + 1; ++i) {
            const float cx = static_cast<float>(i) + 0.2f + 0.6f * latticeValue(i, j, seed);
            const float cy = static_cast<float>(j) + 0.2f + 0.6f * latticeValue(i, j, seed + 1u);
            const float dx = (u - cx) * (1.0f / 0.7f);
            const float dy = (v - cy) * (1.0f / 0.7f);
            const float r2 = dx * dx + dy * dy;
            // The lowest crown is the nearest to us and hides the others.
            if (r2 >= 1.0f || cy >= frontmost) continue;
            frontmost = cy;
            // Lit from the upper left, darker towards the rim.
            const float facing = dy * 0.8f - dx * 0.45f;
            best = Crown{0.8f + 0.3f * facing - 0.25f * r2 * std::sqrt(r2), latticeValue(i, j, seed + 2u)};
        }
    }
    return best;
}

}  // namespace zenvi::art::easel
