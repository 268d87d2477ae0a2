// Props of the sea pictures: sailing boats, palm trees and a lighthouse.
#pragma once

#include "art/paint_random.h"
#include "art/paint_shapes.h"

namespace zenvi::art::easel {

struct BoatLook {
    Rgb sail{0.97f, 0.96f, 0.92f};
    Rgb stripe{0.85f, 0.3f, 0.25f};
    Rgb hull{0.2f, 0.25f, 0.35f};
    Rgb water{0.1f, 0.3f, 0.5f};   // what the reflection is blended into
    bool striped = true;
    bool facingRight = true;
};
// A sailing boat whose hull sits on `waterline` (the middle of it), `size` long, with its
// reflection and wake below.
void sailboat(ShapeLayer& layer, Rng& rng, Point waterline, float size, const BoatLook& look);

struct PalmLook {
    Rgb trunk{0.55f, 0.4f, 0.27f};
    Rgb leafDark{0.1f, 0.35f, 0.2f};
    Rgb leafLight{0.35f, 0.65f, 0.3f};
    Rgb nut{0.4f, 0.27f, 0.15f};
};
// A palm leaning by `lean` (negative: to the left) with a crown of drooping fronds.
void palmTree(ShapeLayer& layer, Rng& rng, Point base, float height, float lean, const PalmLook& look);

// A striped lighthouse standing on `base`, with its lamp lit.
void lighthouse(ShapeLayer& layer, Point base, float height, Rgb wall, Rgb band, Rgb lamp);

}  // namespace zenvi::art::easel
