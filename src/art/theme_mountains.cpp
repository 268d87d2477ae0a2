// Pack 1, dawn in the mountains: ranges fading into a glowing sky, pines on the near hills, and
// sometimes a still lake that mirrors it all.
#include <array>
#include <cmath>
#include <vector>

#include "art/paint_noise.h"
#include "art/paint_props.h"
#include "art/props_desert.h"
#include "art/props_flowers.h"
#include "art/theme_kit.h"
#include "art/themes.h"

namespace zenvi::art::easel {
namespace {

// Paints a mountain dawn: a sky with sun, clouds and birds, two ranges of peaks, then one of two
// foregrounds, a mirroring lake or wooded hills. The entry function creates the peaks and passes
// pointers to them to the chosen foreground, which appends its own terrain and stacks the whole
// list at once. Trees and rocks come after that, placed by asking the terrain for its height. The
// sun's position is fixed first, since it decides from which side every range is lit.
struct DawnPalette {
    Rgb zenith, middle, horizon, glow, sun, wisps;
    Rgb farLit, farShaded, midLit, midShaded, nearLit, nearShaded, pine;
};

// Thirteen colours to a row, matched to the fields by position: six for the sky, six for the
// ranges from far to near, and the pines.
constexpr std::array<DawnPalette, 4> kDawn{{
    // Rose dawn.
    {hex(0x2c3470), hex(0x9a7fb8), hex(0xffc49a), hex(0xffb37a), hex(0xfff2d8), hex(0xffd0c0),
     hex(0xb59ac4), hex(0x7d6aa0), hex(0x7f6d9f), hex(0x4b4477), hex(0x3f5a6e), hex(0x253c4f), hex(0x1c3a3a)},
    // Golden morning.
    {hex(0x3f6fb0), hex(0x9cc0e0), hex(0xffe2a8), hex(0xffcf6e), hex(0xfffbe8), hex(0xfff0d0),
     hex(0xa9b9d6), hex(0x6d7fa8), hex(0x6f8fa6), hex(0x3d5878), hex(0x4f7a4e), hex(0x2b4a36), hex(0x1d3b2a)},
    // Lavender first light.
    {hex(0x1f2350), hex(0x6a5a9c), hex(0xf7a8a0), hex(0xff9f8a), hex(0xffe8e0), hex(0xe8b8d8),
     hex(0x9d88bd), hex(0x66558f), hex(0x5e4f86), hex(0x372f5f), hex(0x3b4466), hex(0x222845), hex(0x181c33)},
    // Misty teal morning.
    {hex(0x2e6a8a), hex(0x8fc3c9), hex(0xf4e3c0), hex(0xffe0a0), hex(0xffffff), hex(0xffffff),
     hex(0x9bbcc4), hex(0x5f8a99), hex(0x5b8a86), hex(0x34605f), hex(0x4c7456), hex(0x2a4b38), hex(0x183428)},
}};

SkyLayer& dawnSky(Canvas& canvas, Rng& rng, const DawnPalette& p, Point sun) {
    SkyLook sky{p.zenith, p.middle, p.horizon};
    sky.horizonY = 0.38f;
    sky.middleAt = 0.5f;
    sky.sun = sun;
    sky.sunRadius = rng.range(0.035f, 0.055f);
    sky.sunColour = p.sun;
    sky.glowColour = p.glow;
    sky.glowRadius = 0.28f;
    sky.glowStrength = 0.55f;
    sky.wispColour = p.wisps;
    sky.wispAmount = rng.range(0.45f, 0.8f);
    sky.wispLow = 0.5f;
    sky.wispHigh = 1.0f;
    sky.seed = rng.seed();
    SkyLayer& layer = canvas.add<SkyLayer>(canvas.frame(), sky);
    // Clouds and birds share this layer, with the birds added later so that they fly in front.
    ShapeLayer& air = newShapes(canvas, rng);
    const float width = canvas.frame().aspect();
    // Three to five clouds to a square of sky, so a wide picture's sky has as many stretches to tell apart.
    const int clouds = perWidth(static_cast<float>(3 + rng.below(3)), width);
    for (int i = 0; i < clouds; ++i) {
        const Point at{spread(rng, i, clouds, width), rng.range(0.62f, 0.9f)};
        puffyCloud(air, rng, at, rng.range(0.12f, 0.26f), mix(p.wisps, p.glow, 0.3f), mix(p.middle, p.zenith, 0.3f), 0.85f);
    }
    const int birds = 2 + rng.below(4);
    // One centre for the flock; each bird then strays at most 0.1 sideways and 0.05 up or down,
    // which keeps them together.
    const Point flock{rng.range(0.15f, width - 0.15f), rng.range(0.6f, 0.85f)};
    for (int i = 0; i < birds; ++i) {
        const Point at{flock.x + rng.range(-0.1f, 0.1f), flock.y + rng.range(-0.05f, 0.05f)};
        const float span = rng.range(0.018f, 0.03f);
        bird(air, at, span, p.nearShaded, rng.unit());
    }
    return layer;
}

// Draws a fresh seed for each range; without it they would all keep RangeLook's default seed of 1.
// Every call therefore advances the Rng.
RangeLook range(Rgb lit, Rgb shaded, Rgb haze, float hazeAmount, float mist, float light, Rng& rng) {
    RangeLook look{lit, shaded, haze, hazeAmount, mist, light};
    look.seed = rng.seed();
    return look;
}

// A row of pines along a hill's ridge, shrinking with distance.
void pinesAlong(ShapeLayer& layer, Rng& rng, const TerrainLayer& hill, float width, int count, float size, PineLook look) {
    for (int i = 0; i < count; ++i) {
        const float x = rng.range(0.0f, width);
        const float h = size * rng.range(0.6f, 1.2f);
        // The foot goes below the ridge by 0.15 of the tree's height plus up to 0.03, so the pines
        // do not stand in one exact line.
        pineTree(layer, rng, {x, hill.heightAt(x) - h * 0.15f - rng.range(0.0f, 0.03f)}, h, look);
    }
}

// Rocks, tufts of grass and a few wild flowers over the near hillside.
void meadowFloor(ShapeLayer& layer, Rng& rng, const TerrainLayer& ground, float width, const DawnPalette& p) {
    constexpr std::array<Rgb, 3> kBlooms{hex(0xf6e6f0), hex(0xf0c040), hex(0xb08ae0)};
    // The callback may capture by reference because scatter calls it before returning. Points
    // arrive far ones first, so near things cover far ones.
    scatter(rng, ground, width, perWidth(40.0f, width), [&](Point at, float nearness) {
        const float size = 0.01f + 0.04f * nearness;
        // One draw decides the kind: half are grass, a quarter boulders, a quarter flowers.
        const float pick = rng.unit();
        if (pick < 0.5f) {
            grassTuft(layer, rng, at, size * 1.4f, p.nearShaded * 0.8f, p.nearLit * 1.2f);
        } else if (pick < 0.75f) {
            boulder(layer, rng, at, size * 0.6f, mix(p.midLit, p.nearShaded, 0.5f));
        } else {
            const Rgb c = kBlooms[static_cast<std::size_t>(rng.below(3))];
            // Lifted 0.4 of `size` above the ground point, so the bloom floats among the grass
            // tops.
            layer.disc({at.x, at.y + size * 0.4f}, size * 0.18f, Fill::vertical(c, c * 0.75f).withShade(0.4f));
        }
    });
}

// A lake below the ranges that mirrors them, its far bank lined with small pines and a wooded point
// reaching into it from one side.
void lakeForeground(Canvas& canvas, Rng& rng, const DawnPalette& p, std::vector<TerrainLayer*> stack, SkyLayer& sky,
                    float light) {
    const float width = canvas.frame().aspect();
    // The bank, the stacking limit and the water level are all derived from this one height, so
    // they move together.
    const float shore = rng.range(0.22f, 0.27f);
    auto& bank = rollingHills(canvas, shore, 0.05f, 3.0f, range(p.nearLit, p.nearShaded, p.horizon, 0.2f, 0.3f, light, rng));
    // `stack` is a copy, so the caller's list is left as it was.
    stack.push_back(&bank);
    stackTerrain(stack, &sky, shore - 0.01f);
    // These pines are added before the reflection and therefore appear in the lake.
    ShapeLayer& farPines = newShapes(canvas, rng);
    pinesAlong(farPines, rng, bank, width, perWidth(18.0f, width) + rng.below(14), 0.045f, {p.pine * 1.3f, p.nearShaded, p.pine});
    WaterLook water;
    water.level = shore - 0.005f;
    water.deep = p.nearShaded * 0.8f;
    water.fade = 0.45f;
    water.sparkle = p.sun * 0.6f;
    water.seed = rng.seed();
    // Divides the scene: everything added earlier is mirrored, while the wooded point and its
    // trees are painted over the water.
    addReflection(canvas, water);
    const float side = rng.chance(0.5f) ? 0.0f : width;
    const float reach = rng.range(0.35f, 0.6f);
    RangeLook pointLook = range(p.nearLit * 0.8f, p.nearShaded * 0.7f, p.horizon, 0.0f, 0.0f, light, rng);
    const std::uint32_t seed = rng.seed();
    // The line is captured by value, so it does not depend on this function's locals should it be
    // called after the return.
    auto& point = rangeAlong(
        canvas,
        [=](float x) {
            // t is 1 at the chosen side and 0 at `reach`. With side 0 and reach 0.5, the line
            // without its noise is 0.18 at x = 0, 0.03 at x = 0.25, and -0.02, below the picture,
            // from 0.5 on.
            const float t = 1.0f - clamp01(std::fabs(x - side) / reach);
            return -0.02f + t * t * 0.2f + 0.02f * noise1(x * 25.0f, seed);
        },
        pointLook);
    ShapeLayer& trees = newShapes(canvas, rng);
    for (int i = 0; i < perWidth(5.0f, width) + rng.below(5); ++i) {
        // The sign turns the offset inwards from either side. Trees stop at 0.7 of the reach,
        // where the line has sunk to about the bottom edge.
        const float x = side + (side > 0.0f ? -1.0f : 1.0f) * rng.range(0.0f, reach * 0.7f);
        const float h = rng.range(0.12f, 0.24f);
        pineTree(trees, rng, {x, point.heightAt(x) - 0.03f}, h, {p.pine * 1.2f, p.pine * 0.7f, p.pine * 0.6f});
    }
}

// Wooded hills rolling down to a near slope of grass, rocks and tall pines.
void hillForeground(Canvas& canvas, Rng& rng, const DawnPalette& p, std::vector<TerrainLayer*> stack, SkyLayer& sky,
                    float light) {
    const float width = canvas.frame().aspect();
    auto& hills = rollingHills(canvas, 0.2f, 0.12f, 2.5f, range(p.nearLit, p.nearShaded, p.horizon, 0.08f, 0.3f, light, rng));
    // A lower base and darker colours without haze bring this slope in front of the hills.
    auto& front = rollingHills(canvas, 0.04f, 0.14f, 1.6f, range(p.nearLit * 0.75f, p.nearShaded * 0.7f, p.horizon, 0.0f, 0.1f, light, rng));
    // Appended back to front, behind the two mountain ranges already in the list.
    stack.push_back(&hills);
    stack.push_back(&front);
    stackTerrain(stack, &sky);
    ShapeLayer& pines = newShapes(canvas, rng);
    pinesAlong(pines, rng, hills, width, perWidth(20.0f, width) + rng.below(12), 0.07f, {p.pine * 1.25f, p.pine * 0.85f, p.pine * 0.7f});
    ShapeLayer& near = newShapes(canvas, rng);
    // The floor comes before the tall pines on the same layer, so the trunks cover grass and
    // rocks.
    meadowFloor(near, rng, front, width, p);
    pinesAlong(near, rng, front, width, perWidth(5.0f, width) + rng.below(5), 0.2f, {p.pine * 1.1f, p.pine * 0.6f, p.pine * 0.5f});
}

}  // namespace

void paintDawnMountains(Canvas& canvas, Rng& rng, int variant) {
    const DawnPalette& p = pickPalette<DawnPalette>(kDawn, variant);
    const float width = canvas.frame().aspect();
    const float sunX = rng.range(0.15f, 0.85f) * width;
    const float light = sunX < width * 0.5f ? 1.0f : -1.0f;
    SkyLayer& sky = dawnSky(canvas, rng, p, {sunX, rng.range(0.42f, 0.6f)});

    RangeLook far = range(p.farLit, p.farShaded, p.horizon, 0.15f, 0.2f, light, rng);
    // The tops can reach between 0.66 and 0.84 (base plus height), so how much snow shows varies
    // from picture to picture.
    far.snowLine = rng.range(0.6f, 0.7f);
    // Three separate draws keep a fixed order; as arguments of one call, their order would be up
    // to the compiler.
    const float farBase = rng.range(0.36f, 0.42f);
    const float farTall = rng.range(0.3f, 0.42f);
    const float farPeaks = rng.range(1.2f, 2.2f);
    auto& peaks = mountainRange(canvas, farBase, farTall, farPeaks, far);
    RangeLook mid = range(p.midLit, p.midShaded, p.horizon, 0.05f, 0.3f, light, rng);
    // The nearer range is lower, reaching 0.56 at most, so its snow line of 0.54 to 0.64 leaves
    // white on the tallest peaks at best.
    mid.snowLine = far.snowLine - 0.06f;
    const float midBase = rng.range(0.27f, 0.32f);
    const float midTall = rng.range(0.15f, 0.24f);
    const float midPeaks = rng.range(2.0f, 3.2f);
    auto& middle = mountainRange(canvas, midBase, midTall, midPeaks, mid);
    // Variants 0, 3, 6 and so on get the hills, the others the lake. Combined with four palettes,
    // the pairing repeats after twelve variants.
    if (variant % 3 != 0) {
        lakeForeground(canvas, rng, p, {&peaks, &middle}, sky, light);
    } else {
        hillForeground(canvas, rng, p, {&peaks, &middle}, sky, light);
    }
}

}  // namespace zenvi::art::easel
