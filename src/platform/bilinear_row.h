// One row of a quad sampled bilinearly from its texture: the rasteriser's path for any scale or turn.
#pragma once

#include <cstdint>

#include "platform/texel_blend.h"
#include "platform/texture.h"

namespace zenvi::platform {

// Where a row's samples start and how far each pixel steps, in 16.16 fixed-point texels (the texel centres
// at whole numbers), and the texels they may read: those of the source rectangle.
struct SampleSteps {
    std::int64_t fx, fy;
    std::int64_t stepX, stepY;
    int minX, maxX, minY, maxY;
};

// Paints pixels [first, end) of the row with the samples laid over them under the tint.
void paintBilinearRow(Pixel* row, int first, int end, const Texture& tex, const SampleSteps& s, const Tint& tint);

}  // namespace zenvi::platform
