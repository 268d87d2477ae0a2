// Props of the reef: corals of several kinds, swaying weed, fish, bubbles and starfish.
#pragma once

#include "art/paint_random.h"
#include "art/paint_shapes.h"

namespace zenvi::art::easel {

// Coral that forks as it grows up from `base`.
void branchCoral(ShapeLayer& layer, Rng& rng, Point base, float height, Rgb tip, Rgb root);
// A fan of fine ribs spreading from `base`.
void fanCoral(ShapeLayer& layer, Rng& rng, Point base, float height, Rgb colour);
// A rounded boulder of brain coral.
void brainCoral(ShapeLayer& layer, Rng& rng, Point base, float size, Rgb colour);
// A cluster of tube sponges.
void tubeSponges(ShapeLayer& layer, Rng& rng, Point base, float height, Rgb colour);
// A strand of weed rising and swaying.
void seaweed(ShapeLayer& layer, Rng& rng, Point base, float height, Rgb colour);

struct FishLook {
    Rgb body;
    Rgb belly;
    Rgb stripe;
    int stripes = 0;
    bool facingRight = true;
};
void fish(ShapeLayer& layer, Point centre, float length, const FishLook& look);
// A rising column of bubbles.
void bubbles(ShapeLayer& layer, Rng& rng, Point from, float height, float size);
void starfish(ShapeLayer& layer, Rng& rng, Point centre, float size, Rgb colour);

}  // namespace zenvi::art::easel
