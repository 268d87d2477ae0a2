// Helpers the theme painters share: new layers, mountain ranges, rolling hills and palette choice.
#pragma once

#include <cstdint>
#include <functional>
#include <span>

#include "art/paint_canvas.h"
#include "art/paint_foliage.h"
#include "art/paint_random.h"
#include "art/paint_scenery.h"
#include "art/paint_shapes.h"

namespace zenvi::art::easel {

// A fresh shape layer on top of everything added so far.
ShapeLayer& newShapes(Canvas& canvas, Rng& rng);
// Water mirroring everything painted so far above its level; later layers are painted over it.
void addReflection(Canvas& canvas, const WaterLook& water);

// How a range of hills or mountains is coloured.
struct RangeLook {
    Rgb lit;                    // faces turned to the light
    Rgb shaded;                 // faces turned away
    Rgb haze;                   // the air between us and the range
    float hazeAmount = 0.0f;    // 0 near, towards 1 far away
    float mist = 0.0f;          // fog pooling at the foot of the range
    float light = 1.0f;         // +1: the light comes from the left, -1: from the right
    float snowLine = 2.0f;      // world height above which peaks are white (above 1: never)
    Rgb snow{0.95f, 0.96f, 1.0f};
    float texture = 0.08f;      // strength of rock and grass mottling
    bool rocky = true;          // gullies and crags; false: soft grassy hills
    float rimLight = 0.12f;     // how much brighter the very top edge is, so ranges stand apart
    float faceFade = 0.55f;     // how much the light and shade of rock faces fades down the face
    float strata = 0.0f;        // strength of level bands in the rock (mesas) or ripples in sand
    float strataSpacing = 0.02f;
    float capDepth = 0.0f;      // a band of another colour along the top (grass on a cliff), this deep
    Rgb cap{0.4f, 0.6f, 0.3f};
    std::uint32_t seed = 1;
};

// Sharp peaks along `base`, up to `amplitude` higher, about `peaks` of them across one unit.
TerrainLayer& mountainRange(Canvas& canvas, float base, float amplitude, float peaks, const RangeLook& look);
// Soft rounded hills.
TerrainLayer& rollingHills(Canvas& canvas, float base, float amplitude, float waves, const RangeLook& look);
// Any line with the range's colouring.
TerrainLayer& rangeAlong(Canvas& canvas, std::function<float(float)> line, const RangeLook& look);

// The colours of a daytime sky and its clouds.
struct SkyColours {
    Rgb zenith, middle, horizon, glow, sun, cloud, cloudShade;
};
// A sky over `horizon` with the sun (no disc when sunRadius is 0), a few heaped clouds and some
// high streaks; the clouds are painted on a shape layer of their own.
SkyLayer& daySky(Canvas& canvas, Rng& rng, const SkyColours& colours, float horizon, Point sun, float sunRadius,
                 int clouds);

// A line of rounded tree crowns along a hill: the edge of a far forest.
float treeline(float x, float crownWidth, std::uint32_t seed);

// One of a theme's palettes: the variants walk through them, so neighbouring puzzles differ.
template <class Palette>
const Palette& pickPalette(std::span<const Palette> palettes, int variant) {
    return palettes[static_cast<std::size_t>(variant) % palettes.size()];
}

// Calls `place` for `count` points on the ground below the ridge line of `ground`, far ones first so
// the near ones stand in front, with how near each one is (0 at the ridge, 1 at the bottom).
void scatter(Rng& rng, const TerrainLayer& ground, float width, int count, const std::function<void(Point, float)>& place);

// A count of things for a picture `width` wide, for `perUnit` of them in a square picture.
inline int perWidth(float perUnit, float width) { return static_cast<int>(perUnit * width + 0.5f); }

// Where `index` of `count` things goes across the picture, with a little random play.
float spread(Rng& rng, int index, int count, float width, float jitter = 0.35f);

}  // namespace zenvi::art::easel
