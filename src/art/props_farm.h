// Props of the farm: a barn, a silo, fences and bales of hay.
#pragma once

#include "art/paint_random.h"
#include "art/paint_shapes.h"

namespace zenvi::art::easel {

// A red barn with a broken-pitch roof, standing on `base`, `width` wide.
void barn(ShapeLayer& layer, Point base, float width, Rgb wall, Rgb roof, Rgb trim);
// A round silo with a domed cap.
void silo(ShapeLayer& layer, Point base, float width, float height, Rgb metal);
// Posts and two rails from `from` to `to` (on the ground), posts about `gap` apart.
void fence(ShapeLayer& layer, Point from, Point to, float height, float gap, Rgb wood);
// A round bale lying on its side, its rolled end towards us.
void hayBale(ShapeLayer& layer, Rng& rng, Point ground, float radius, Rgb straw);

}  // namespace zenvi::art::easel
