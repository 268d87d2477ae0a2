// Pack 3, the autumn forest: wooded hills in red and gold fading into haze, a clearing strewn with
// leaves (often with a winding path), and a birch and a maple close by.
#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <vector>

#include "art/paint_field.h"
#include "art/paint_noise.h"
#include "art/paint_props.h"
#include "art/theme_kit.h"
#include "art/themes.h"

namespace zenvi::art::easel {
namespace {

// Paints an autumn scene from back to front: sky, two wooded hills, a clearing, a row of trees, a
// littered floor and two tall trees at the sides. The palette chosen by variant colours all of it,
// with leafColour turning a number into a forest colour for hills, trees and fallen leaves alike.
// Layers are added in drawing order, so what is added later covers what came before. Random
// choices come from one Rng handed from step to step, so an extra draw changes the choices after
// it.
struct AutumnPalette {
    SkyColours sky;
    std::array<Rgb, 4> leaves;   // the forest's colours, from deep to bright
    Rgb grass, grassShade, path, haze;
};

// The values are matched to the struct by position: seven sky colours, four leaf colours, then
// grass, its shade, path and haze.
constexpr std::array<AutumnPalette, 4> kAutumn{{
    // Clear October afternoon.
    {{hex(0x4f8fd0), hex(0x9cc6ea), hex(0xf2ead2), hex(0xffe6b0), hex(0xfffbe8), hex(0xffffff), hex(0xc6d2e4)},
     {hex(0x8a2a1c), hex(0xd0562a), hex(0xf0a03a), hex(0xf6d060)}, hex(0xa8a048), hex(0x5f6a2c), hex(0xb08858), hex(0xd8dce0)},
    // Golden hour.
    {{hex(0x6a78b8), hex(0xe0a890), hex(0xffd89a), hex(0xffb868), hex(0xfff0c8), hex(0xffe8d0), hex(0xc89a98)},
     {hex(0x6a1e1e), hex(0xb8402a), hex(0xe88a30), hex(0xf8c850)}, hex(0xb89a40), hex(0x6a5a24), hex(0xb07a48), hex(0xf0c8a0)},
    // Misty morning.
    {{hex(0x8aa6c0), hex(0xc4d2dc), hex(0xeae6dc), hex(0xfff0d8), hex(0xffffff), hex(0xffffff), hex(0xd0d6de)},
     {hex(0x7a3a2a), hex(0xb86a3a), hex(0xd8a04a), hex(0xe8cc7a)}, hex(0x98985a), hex(0x5a6040), hex(0xa08a6a), hex(0xe4e4e4)},
    // Late autumn, deep reds and the last greens.
    {{hex(0x3f78b8), hex(0x88b4dc), hex(0xe6eee8), hex(0xfff0c0), hex(0xffffff), hex(0xffffff), hex(0xb8c8dc)},
     {hex(0x4a3a1c), hex(0xa02a24), hex(0xd8642a), hex(0xb0a040)}, hex(0x8a9a40), hex(0x4a5a28), hex(0xa07850), hex(0xcad6e0)},
}};

// Blends between neighbouring palette entries. The factor is 2.999 and not 3 so that t = 1 still
// gives i = 2 and i + 1 stays inside the array. For t = 0.5, scaled is about 1.5, an even mix of
// entries 1 and 2.
Rgb leafColour(const std::array<Rgb, 4>& leaves, float t) {
    const float scaled = clamp01(t) * 2.999f;
    const int i = static_cast<int>(scaled);
    return mix(leaves[static_cast<std::size_t>(i)], leaves[static_cast<std::size_t>(i) + 1], scaled - static_cast<float>(i));
}

// A wooded hill: its edge a row of crowns, its face a quilt of colours broken into single crowns.
TerrainLayer& woodedHill(Canvas& canvas, Rng& rng, const AutumnPalette& p, float base, float amplitude, float crown,
                         float haze) {
    // One draw seeds the whole hill; the offsets seed + 1 and seed + 2 below give patches and
    // crowns their own noise.
    const std::uint32_t seed = rng.seed();
    const Frame& frame = canvas.frame();
    auto heights = TerrainLayer::sample(frame, [=](float x) {
        return base + amplitude * (fbm1(x * 2.5f, seed, 3) - 0.4f) + treeline(x, crown, seed);
    });
    // Has to be read before heights is moved into the layer; it bounds the patch field at the
    // highest crown.
    const float top = *std::max_element(heights.begin(), heights.end());
    // The slow noise is kept in a coarse field instead of being worked out per pixel. The surface
    // function holds a share in it, since it still needs the field after this function returns.
    auto patches = std::make_shared<const CoarseField>(frame, 2, 0.0f, top, [=](float x, float y) {
        return fbm2(x * 6.0f, y * 9.0f, seed + 1u, 3);
    });
    // Taken out of the palette so that the lambda copies just these colours, not the whole struct.
    const auto leaves = p.leaves;
    const Rgb hazeColour = p.haze;
    return canvas.add<TerrainLayer>(frame, std::move(heights), [=](const GroundPoint& g) {
        const Crown c = crownAt(g.x, g.y, crown * 0.9f, seed + 2u);
        // Crowns darken by up to 0.2 down the slope, in full at five crown widths: 0.25 below the
        // edge for a crown of 0.05.
        const float light = c.light - 0.2f * smoothstep(0.0f, crown * 5.0f, g.depth);
        // Stretches the noise about its middle (0.5 stays 0.5) to reach the ends of the palette
        // more often, then shifts each crown by its own tone. Sums outside 0 to 1 are clamped by
        // leafColour.
        const Rgb colour = leafColour(leaves, patches->at(g.column, g.row) * 1.3f - 0.15f + (c.tone - 0.5f) * 0.45f) * light;
        return mix(colour, hazeColour, haze);
    });
}

// The trunk goes in first, then the dark marks, then the foliage, which therefore hides the top of
// both.
void birch(ShapeLayer& layer, Rng& rng, Point base, float height, const AutumnPalette& p) {
    const float w = height * 0.022f;
    layer.capsule(base, {base.x + height * 0.01f, base.y + height}, w, w * 0.5f,
                  Fill::vertical(hex(0xf4f0e8), hex(0xc8c4bc)).withShade(0.6f));
    for (int i = 0; i < 9; ++i) {
        const float y = base.y + height * rng.range(0.05f, 0.9f);
        // Follows the trunk's lean, so a mark halfway up moves sideways by half of the total lean.
        const float x = base.x + height * 0.01f * (y - base.y) / height;
        const float left = x - w * rng.range(0.2f, 0.9f);
        const float right = x + w * rng.range(0.1f, 0.8f);
        layer.box({left, y}, {right, y + height * 0.008f}, height * 0.003f,
                  Fill::solid(hex(0x2a2624)));
    }
    for (int i = 0; i < 6; ++i) {
        // Braces evaluate left to right, so x is drawn before y; moving the draws into plain call
        // arguments would lose that order.
        const Point at{base.x + height * rng.range(-0.14f, 0.16f), base.y + height * rng.range(0.72f, 1.02f)};
        const float radius = height * rng.range(0.07f, 0.11f);
        const std::uint32_t leaves = rng.seed();
        layer.disc(at, radius, Fill::vertical(p.leaves[3], p.leaves[2]).withShade(0.35f).withFoliage(height * 0.035f, leaves));
    }
}

// A path that winds away from the bottom of the picture and narrows into the trees.
void forestPath(ShapeLayer& layer, Rng& rng, const AutumnPalette& p, float startX, float endY) {
    std::vector<Point> centre;
    const int steps = 14;
    const float swing = rng.range(0.1f, 0.2f);
    // The sign decides which way the path bends first.
    const float sway = swing * (rng.chance(0.5f) ? 1.0f : -1.0f);
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        // The path starts at startX, bends to one side and ends about 1.45 sways to the other.
        // Height is eased so that points crowd together far away: t = 0.5 is already 75% of the
        // way up.
        centre.push_back({startX + sway * sinTurns(t * 0.8f) - sway * 0.5f * t, lerp(-0.02f, endY, 1.0f - (1.0f - t) * (1.0f - t))});
    }
    for (int i = 0; i < steps; ++i) {
        const float t0 = static_cast<float>(i) / static_cast<float>(steps);
        const float t1 = static_cast<float>(i + 1) / static_cast<float>(steps);
        // Half the path's width, shrinking from 0.168 at the bottom to 0.008 at the far end.
        const float w0 = 0.16f * (1.0f - t0) + 0.008f;
        const float w1 = 0.16f * (1.0f - t1) + 0.008f;
        const Point a = centre[static_cast<std::size_t>(i)];
        const Point b = centre[static_cast<std::size_t>(i) + 1];
        // The upper edge reaches 0.002 past the next piece's start, so no gap shows between
        // pieces.
        layer.polygon({{a.x - w0, a.y}, {a.x + w0, a.y}, {b.x + w1, b.y + 0.002f}, {b.x - w1, b.y + 0.002f}},
                      Fill::vertical(p.path * 1.1f, p.path * 0.85f).over(0.0f, endY).withGrain(0.18f, 0.012f));
    }
}

void fallenLeaves(ShapeLayer& layer, Rng& rng, const AutumnPalette& p, float width, float top, int count) {
    for (int i = 0; i < count; ++i) {
        const float depth = rng.unit();
        // The product of two draws favours small values, so leaves lie thickest near the bottom,
        // where they are also largest. Since top is a divisor on the next line, it must not be
        // zero.
        const float y = top * depth * rng.unit();
        const float size = 0.004f + 0.012f * (1.0f - y / top);
        const Point at{rng.range(0.0f, width), y};
        const float turn = rng.unit();
        // The vertical part is shortened to make the leaves look flat on the ground.
        const Point tip{at.x + cosTurns(turn) * size, at.y + sinTurns(turn) * size * 0.6f};
        const Rgb c = leafColour(p.leaves, rng.range(0.2f, 1.0f));
        layer.capsule(at, tip, size * 0.45f, size * 0.2f, Fill::vertical(c * 1.1f, c * 0.8f));
    }
}

}  // namespace

void paintAutumnForest(Canvas& canvas, Rng& rng, int variant) {
    const AutumnPalette& p = pickPalette<AutumnPalette>(kAutumn, variant);
    const float width = canvas.frame().aspect();
    const float horizon = rng.range(0.42f, 0.5f);
    const Point sun{rng.range(0.15f, 0.85f) * width, rng.range(0.6f, 0.85f)};
    SkyLayer& sky = daySky(canvas, rng, p.sky, horizon, sun, variant % 2 == 0 ? 0.0f : 0.04f, 2 + rng.below(3));
    auto& far = woodedHill(canvas, rng, p, horizon + 0.06f, 0.12f, 0.035f, 0.55f);
    auto& middle = woodedHill(canvas, rng, p, horizon - 0.02f, 0.1f, 0.05f, 0.25f);
    // The last value is +1 with the sun in the left half and -1 otherwise, to light the slopes
    // that face it.
    RangeLook meadow{p.grass, p.grassShade, p.haze, 0.0f, 0.1f, sun.x < width * 0.5f ? 1.0f : -1.0f};
    // Must be set before rollingHills, which shapes the ridge from this seed.
    meadow.seed = rng.seed();
    meadow.texture = 0.22f;
    auto& clearing = rollingHills(canvas, horizon - 0.12f, 0.08f, 1.5f, meadow);
    stackTerrain({&far, &middle, &clearing}, &sky);

    ShapeLayer& trees = newShapes(canvas, rng);
    const int count = perWidth(4.0f, width) + rng.below(4);
    for (int i = 0; i < count; ++i) {
        const float x = spread(rng, i, count, width);
        const float h = rng.range(0.14f, 0.22f);
        const Rgb light = leafColour(p.leaves, rng.range(0.5f, 1.0f));
        // Dark is drawn from 0 to 0.35 and light from 0.5 to 1, so the two never swap places along
        // the palette.
        const Rgb dark = leafColour(p.leaves, rng.range(0.0f, 0.35f));
        // The foot is set slightly below the ridge so that the tree does not float.
        leafTree(trees, rng, {x, clearing.heightAt(x) - 0.02f}, h, {dark, light, hex(0x4a3426)});
    }
    ShapeLayer& ground = newShapes(canvas, rng);
    const float pathX = rng.range(0.3f, 0.7f) * width;
    // Variants 2, 5, 8 and so on have no path. It comes before the leaves so that they fall on top
    // of it.
    if (variant % 3 != 2) forestPath(ground, rng, p, pathX, clearing.heightAt(pathX) - 0.03f);
    // Measured from the lowest point of the ridge, which keeps the leaves on the ground across the
    // whole width.
    fallenLeaves(ground, rng, p, width, clearing.lowest() - 0.02f, perWidth(160.0f, width));
    scatter(rng, clearing, width, perWidth(14.0f, width), [&](Point at, float nearness) {
        // Squaring keeps distant tufts small: nearness 0.5 gives about 0.017, nearness 1 gives
        // 0.043.
        const float r = 0.008f + 0.035f * nearness * nearness;
        const Rgb c = leafColour(p.leaves, rng.range(0.2f, 0.9f));
        const std::uint32_t leaves = rng.seed();
        ground.ellipse({at.x, at.y + r * 0.5f}, r * 1.4f, r, Fill::vertical(c, c * 0.6f).withShade(0.3f).withFoliage(r * 0.35f, leaves));
    });
    ShapeLayer& near = newShapes(canvas, rng);
    const float side = rng.chance(0.5f) ? rng.range(0.03f, 0.12f) : width - rng.range(0.03f, 0.12f);
    const float birchHeight = rng.range(0.75f, 0.95f);
    birch(near, rng, {side, -0.02f}, birchHeight, p);
    // Goes to the side opposite the birch, leaving the middle of the picture open.
    const float other = side < width * 0.5f ? width - rng.range(0.05f, 0.2f) : rng.range(0.05f, 0.2f);
    const float treeHeight = rng.range(0.5f, 0.65f);
    const Rgb bright = leafColour(p.leaves, rng.range(0.6f, 0.9f));
    leafTree(near, rng, {other, -0.03f}, treeHeight, {leafColour(p.leaves, 0.1f), bright, hex(0x3a2a20)});
}

}  // namespace zenvi::art::easel
