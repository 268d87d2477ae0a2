// Things that stand in many of the pictures, built from shapes: clouds, trees, houses, birds, stars.
#pragma once

#include "art/paint_random.h"
#include "art/paint_shapes.h"

namespace zenvi::art::easel {

// A heap of round puffs on a flat base, lit from above.
void puffyCloud(ShapeLayer& layer, Rng& rng, Point baseCentre, float width, Rgb lit, Rgb shadow, float alpha = 1.0f);

struct PineLook {
    Rgb dark;
    Rgb light;
    Rgb trunk;
    float snow = 0.0f;          // 0: none; up to 1: every tier capped white
    Rgb snowColour{0.93f, 0.96f, 1.0f};
};
// A fir of stacked tiers standing on `base`.
void pineTree(ShapeLayer& layer, Rng& rng, Point base, float height, const PineLook& look);

struct LeafTreeLook {
    Rgb dark;
    Rgb light;
    Rgb trunk;
};
// A broad tree: a tapering trunk under a cluster of shaded leafy puffs.
void leafTree(ShapeLayer& layer, Rng& rng, Point base, float height, const LeafTreeLook& look);

struct HouseLook {
    Rgb wall;
    Rgb roof;
    Rgb window{1.0f, 0.82f, 0.45f};
    Rgb door{0.35f, 0.22f, 0.15f};
    float snow = 0.0f;          // a blanket of snow on the roof
    bool chimney = true;
};
// A cottage standing on `base` (the middle of its ground line).
void house(ShapeLayer& layer, Rng& rng, Point base, float width, float height, const HouseLook& look);

// A gull seen from afar: two bent strokes.
void bird(ShapeLayer& layer, Point centre, float span, Rgb colour, float flap);

// Stars scattered over a box: many faint, a few bright with a glow.
void starField(ShapeLayer& layer, Rng& rng, Point low, Point high, int count, Rgb colour);

// A moon with a soft halo and a few darker seas on its face.
void moon(ShapeLayer& layer, Rng& rng, Point centre, float radius, Rgb colour);

// Falling snow over a box: small soft flakes, larger and brighter nearer the bottom.
void snowfall(ShapeLayer& layer, Rng& rng, Point low, Point high, int count);

// A soft oval shadow under something standing on the ground.
void groundShadow(ShapeLayer& layer, Point centre, float width, float strength);

}  // namespace zenvi::art::easel
