// Props of the meadow: flowers of a few kinds on stems, grass blades and butterflies.
#pragma once

#include "art/paint_random.h"
#include "art/paint_shapes.h"

namespace zenvi::art::easel {

enum class Bloom { Daisy, Poppy, Tulip, Cornflower };

struct FlowerLook {
    Bloom bloom = Bloom::Daisy;
    Rgb petals{1.0f, 1.0f, 1.0f};
    Rgb heart{0.95f, 0.75f, 0.15f};
    Rgb stem{0.25f, 0.5f, 0.2f};
};
// A flower whose head of radius `size` tops a stem rising from `ground`.
void flower(ShapeLayer& layer, Rng& rng, Point ground, float stemHeight, float size, const FlowerLook& look);

// A tuft of grass blades.
void grassTuft(ShapeLayer& layer, Rng& rng, Point ground, float height, Rgb dark, Rgb light);

// A butterfly with its wings spread, `size` across.
void butterfly(ShapeLayer& layer, Rng& rng, Point centre, float size, Rgb wings, Rgb marks);

}  // namespace zenvi::art::easel
