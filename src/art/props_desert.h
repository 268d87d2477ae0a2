// Props of the desert: cacti, boulders, a caravan of camels and pyramids on the horizon.
#pragma once

#include "art/paint_random.h"
#include "art/paint_shapes.h"

namespace zenvi::art::easel {

// A tall cactus with arms, standing on `base`.
void saguaro(ShapeLayer& layer, Rng& rng, Point base, float height, Rgb green);
// A squat round cactus, perhaps with a flower on top.
void barrelCactus(ShapeLayer& layer, Rng& rng, Point base, float size, Rgb green);
// A rounded desert rock.
void boulder(ShapeLayer& layer, Rng& rng, Point base, float size, Rgb rock);
// A camel in silhouette walking to the right, `size` tall at the hump.
void camel(ShapeLayer& layer, Point feet, float size, Rgb colour);
// A pyramid on `base` with one face in the light; `light` +1 lights the left face.
void pyramid(ShapeLayer& layer, Point base, float width, Rgb lit, Rgb shaded, float light);

}  // namespace zenvi::art::easel
