// Pack 8, the flower meadow: green hills under a summer sky, the grass sprinkled with flowers that
// grow from specks in the distance to full blooms at our feet.
#include <algorithm>
#include <array>
#include <vector>

#include "art/paint_props.h"
#include "art/props_flowers.h"
#include "art/theme_kit.h"
#include "art/themes.h"

namespace zenvi::art::easel {
namespace {

// Builds a summer meadow from back to front: a sky, three ranges of hills, a middle ground of
// trees, bushes and colour specks, then large flowers and butterflies at the front. The hills are
// created first because the later helpers ask them for their height to know where things stand. A
// height close to the bottom of the picture means close to the viewer, and flower sizes and paint
// order are worked out from that. Palette, Rng and light direction are shared, so the parts match
// in colour and shading.
struct MeadowPalette {
    SkyColours sky;
    Rgb farHill, farShade, hill, hillShade, grass, grassShade;
    std::array<Rgb, 4> blooms;
};

// Each row nests three groups by position: seven sky colours, six hill and grass colours, four
// bloom colours.
constexpr std::array<MeadowPalette, 4> kMeadow{{
    // June, poppies and daisies.
    {{hex(0x3f86d8), hex(0x8cc2ee), hex(0xe2f2f6), hex(0xfff8e0), hex(0xfffff0), hex(0xffffff), hex(0xc4d6ea)},
     hex(0x8fb4b8), hex(0x6a8ea0), hex(0x7fb850), hex(0x4a7a36), hex(0x6aae3e), hex(0x3a6a28),
     {hex(0xe8322a), hex(0xffffff), hex(0xf6c82a), hex(0x5a6ae0)}},
    // Lavender and gold.
    {{hex(0x5a8ed8), hex(0xa8c8f0), hex(0xf4ecf0), hex(0xfff0d8), hex(0xffffff), hex(0xffffff), hex(0xd0d0ea)},
     hex(0xa0a8c8), hex(0x7a80a8), hex(0x8ab858), hex(0x567a3a), hex(0x7ab04a), hex(0x46702e),
     {hex(0x9a6ad8), hex(0xf8e04a), hex(0xffffff), hex(0xe86aa0)}},
    // Evening glow over the field.
    {{hex(0x5a70b8), hex(0xd8a8b8), hex(0xffdcb0), hex(0xffc080), hex(0xfff0d0), hex(0xffe8e0), hex(0xd0a8b8)},
     hex(0xb0a0b0), hex(0x807890), hex(0x8aa850), hex(0x566a34), hex(0x82a440), hex(0x4a6228),
     {hex(0xff6a3a), hex(0xffe8f0), hex(0xf8b830), hex(0xc84a8a)}},
    // Spring, tulips and cornflowers.
    {{hex(0x2f7ad0), hex(0x78b8ec), hex(0xd8f0f4), hex(0xfff8e8), hex(0xffffff), hex(0xffffff), hex(0xb8d0ea)},
     hex(0x88b0c0), hex(0x5f8aa0), hex(0x70c060), hex(0x3e7a3e), hex(0x5ab44a), hex(0x2e6a2e),
     {hex(0xf04a6a), hex(0xf8d040), hex(0x4a7ae8), hex(0xffffff)}},
}};

// `index` must be 0 to 3, as the array access is unchecked. The kind at that index comes up 77.5%
// of the time: 70% directly, plus a quarter of the remaining 30%.
Bloom bloomFor(int index, Rng& rng) {
    constexpr std::array<Bloom, 4> kinds{Bloom::Poppy, Bloom::Daisy, Bloom::Tulip, Bloom::Cornflower};
    return rng.chance(0.7f) ? kinds[static_cast<std::size_t>(index)] : kinds[static_cast<std::size_t>(rng.below(4))];
}

// Specks of colour in the grass, bigger the nearer they are.
void distantBlooms(ShapeLayer& layer, Rng& rng, const MeadowPalette& p, const TerrainLayer& field, float width, int count) {
    const float top = field.lowest();
    for (int i = 0; i < count; ++i) {
        const float x = rng.range(0.0f, width);
        const float depth = rng.unit();
        // The product of two draws is mostly small, so specks crowd just under the ridge and thin
        // out downwards. On a ridge at 0.35 they run from 0.34 down to 0.01.
        const float y = field.heightAt(x) - 0.01f - (field.heightAt(x) - 0.02f) * depth * rng.unit();
        // Reached only where the field's own line lies below 0.01.
        if (y < 0.0f) continue;
        // The floor of 0.05 keeps the division sound when the field is very low. With `top` at
        // 0.35, a speck at height 0.07 has nearness 0.8 and radius 0.0068.
        const float nearness = 1.0f - clamp01(y / std::max(top, 0.05f));
        const Rgb c = p.blooms[static_cast<std::size_t>(rng.below(4))];
        layer.disc({x, y}, 0.002f + 0.006f * nearness, Fill::vertical(c, c * 0.8f).withShade(0.4f));
    }
}

// Trees and a hedge of bushes beyond the field, sometimes a cottage, and specks of flowers.
void middleGround(Canvas& canvas, Rng& rng, const MeadowPalette& p, const TerrainLayer& rise, const TerrainLayer& field,
                  int variant) {
    ShapeLayer& middle = newShapes(canvas, rng);
    const float width = canvas.frame().aspect();
    const int trees = perWidth(2.0f, width) + rng.below(3);
    for (int i = 0; i < trees; ++i) {
        const float x = spread(rng, i, trees, width);
        // The foot is sunk 0.01 below the ridge so that no gap opens under the trunk on a slope.
        leafTree(middle, rng, {x, rise.heightAt(x) - 0.01f}, rng.range(0.08f, 0.16f), {p.hillShade * 0.8f, p.hill * 1.1f, hex(0x5a4030)});
    }
    const int bushes = perWidth(10.0f, width) + rng.below(8);
    for (int i = 0; i < bushes; ++i) {
        const float x = rng.range(0.0f, width);
        const float r = rng.range(0.012f, 0.025f);
        // Centred 0.3 r above the field's line, so the lower part of each bush overlaps the grass.
        middle.ellipse({x, field.heightAt(x) + r * 0.3f}, r * 1.5f, r,
                       Fill::vertical(p.hill * 0.9f, p.hillShade * 0.7f).withShade(0.3f).withFoliage(r * 0.5f, rng.seed()));
    }
    // With four palettes this picks the evening one, at variants 2, 6, 10 and so on.
    if (variant % 4 == 2) {
        const float x = rng.range(0.2f, 0.8f) * width;
        house(middle, rng, {x, rise.heightAt(x) - 0.008f}, 0.07f, 0.07f, {hex(0xf0e4d0), hex(0xb8503a)});
    }
    // Added last, so specks can also fall over the feet of trees and bushes.
    distantBlooms(middle, rng, p, field, width, perWidth(500.0f, width));
}

// Flowers on their stems among tufts of grass, far ones first so the near ones stand in front, and a
// butterfly or two.
void nearFlowers(Canvas& canvas, Rng& rng, const MeadowPalette& p, const TerrainLayer& field, float horizon) {
    ShapeLayer& near = newShapes(canvas, rng);
    const float width = canvas.frame().aspect();
    const int blooms = perWidth(18.0f, width) + rng.below(10);
    std::vector<Point> spots;
    // Spots may start 0.02 below the picture, so some of the nearest flowers rise from outside it.
    for (int i = 0; i < blooms; ++i) spots.push_back({rng.range(0.0f, width), rng.range(-0.02f, field.lowest() * 0.8f)});
    // A greater height means farther away, so this order paints the nearest flowers last.
    std::sort(spots.begin(), spots.end(), [](Point a, Point b) { return a.y > b.y; });
    for (const Point at : spots) {
        const float nearness = 1.0f - clamp01(at.y / std::max(field.lowest(), 0.05f));
        // One number chooses both the colour and the likely flower, so a palette's first colour
        // mostly lands on poppies.
        const int kind = rng.below(4);
        const FlowerLook look{bloomFor(kind, rng), p.blooms[static_cast<std::size_t>(kind)],
                              kind == 0 ? hex(0x2a1a1a) : hex(0xf2b81a), p.grassShade * 1.2f};
        grassTuft(near, rng, at, 0.03f + 0.08f * nearness, p.grassShade, p.grass * 1.2f);
        // The first measure grows evenly with nearness, the second with its square: 0.13 and 0.029
        // at nearness 0.5, 0.22 and 0.074 at 1.
        flower(near, rng, at, 0.04f + 0.18f * nearness, 0.014f + 0.06f * nearness * nearness, look);
    }
    const int flutters = 1 + rng.below(3);
    for (int i = 0; i < flutters; ++i) {
        const Point at{rng.range(0.1f, width - 0.1f), rng.range(0.15f, horizon + 0.05f)};
        const float size = rng.range(0.04f, 0.06f);
        const Rgb wings = p.blooms[static_cast<std::size_t>(rng.below(4))];
        butterfly(near, rng, at, size, wings, hex(0x2a2220));
    }
}

}  // namespace

void paintFlowerMeadow(Canvas& canvas, Rng& rng, int variant) {
    const MeadowPalette& p = pickPalette<MeadowPalette>(kMeadow, variant);
    const float width = canvas.frame().aspect();
    const float horizon = rng.range(0.48f, 0.56f);
    const Point sun{rng.range(0.15f, 0.85f) * width, rng.range(0.65f, 0.88f)};
    // Follows RangeLook's convention, +1 for light from the left, so the slopes agree with the
    // sun's side.
    const float light = sun.x < width * 0.5f ? 1.0f : -1.0f;
    // The sun's disc shows for variants 1, 4, 7 and so on. Against four palettes, that gives
    // twelve combinations before they repeat.
    SkyLayer& sky = daySky(canvas, rng, p.sky, horizon, sun, variant % 3 == 1 ? 0.045f : 0.0f, 3 + rng.below(3));
    RangeLook far{p.farHill, p.farShade, p.sky.horizon, 0.2f, 0.2f, light};
    far.seed = rng.seed();
    auto& hills = rollingHills(canvas, horizon, 0.1f, 2.0f, far);
    RangeLook mid{p.hill, p.hillShade, p.sky.horizon, 0.05f, 0.1f, light};
    mid.seed = rng.seed();
    mid.texture = 0.2f;
    // Each range starts lower than the one behind it: a horizon of 0.5 puts the bases at 0.5, 0.44
    // and 0.34, while the haze falls from 0.2 to 0.05 to 0.
    auto& rise = rollingHills(canvas, horizon - 0.06f, 0.09f, 1.4f, mid);
    RangeLook grass{p.grass, p.grassShade, p.sky.horizon, 0.0f, 0.0f, light};
    grass.seed = rng.seed();
    grass.texture = 0.3f;
    auto& field = rollingHills(canvas, horizon - 0.16f, 0.08f, 1.0f, grass);
    // Listed back to front, in the order the ranges were added.
    stackTerrain({&hills, &rise, &field}, &sky);
    middleGround(canvas, rng, p, rise, field, variant);
    nearFlowers(canvas, rng, p, field, horizon);
}

}  // namespace zenvi::art::easel
