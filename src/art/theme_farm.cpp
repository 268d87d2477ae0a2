// Pack 13, farm fields: a patchwork of crops over rolling hills, a red barn and silo among trees,
// and rows of crops or bales of hay running towards us.
#include <array>
#include <cmath>
#include <memory>

#include "art/paint_noise.h"
#include "art/paint_props.h"
#include "art/props_farm.h"
#include "art/theme_kit.h"
#include "art/themes.h"

namespace zenvi::art::easel {
namespace {

// Builds a farm landscape from back to front: sky, two hazy hills of fields, a foreground of crop
// rows or stubble, then trees, buildings, bales and a fence. Each field hill and the crop rows
// pair a sampled outline with a function that colours one ground point at a time from noise and a
// seed. paintFarmFields chooses the foreground by variant, stacks the three terrains, and then
// places props by asking the middle hill or the front for its height. One random stream feeds it
// all, so the order of draws is part of the picture.
struct FarmPalette {
    SkyColours sky;
    std::array<Rgb, 5> crops;    // the colours of the fields in the patchwork
    Rgb hedge, soil, barnWall, barnRoof;
};

// The five crops are also used by index elsewhere: 0 and 1 tint the farmstead's trees, and 1
// colours the stubble and bales. Reordering them changes more than the patchwork.
constexpr std::array<FarmPalette, 4> kFarm{{
    // Early summer greens.
    {{hex(0x3f88d8), hex(0x8cc4ee), hex(0xe8f4f0), hex(0xfff6d8), hex(0xfffff0), hex(0xffffff), hex(0xc0d4ea)},
     {hex(0x8cc04a), hex(0x5a9a3a), hex(0xd8c860), hex(0xb0c858), hex(0x70a840)}, hex(0x2f5a2a), hex(0x8a6a48), hex(0xb8362a), hex(0x5a4a48)},
    // Harvest gold.
    {{hex(0x4a8ad0), hex(0x9ac4e8), hex(0xf6eed8), hex(0xffe8b0), hex(0xfffbe8), hex(0xffffff), hex(0xc8d0e0)},
     {hex(0xe8c050), hex(0xc89a3a), hex(0x90a848), hex(0xf0d878), hex(0xa8783a)}, hex(0x3a5a2a), hex(0x9a7048), hex(0xa8302a), hex(0x4a3a3a)},
    // Evening light.
    {{hex(0x5872b8), hex(0xd4a4a8), hex(0xffd8a8), hex(0xffb870), hex(0xfff0c8), hex(0xffe4d0), hex(0xc8a0a8)},
     {hex(0xc8b050), hex(0x8aa040), hex(0xd88a40), hex(0x6a8a3a), hex(0xe8c870)}, hex(0x3a4a2a), hex(0x8a5a40), hex(0xb03a30), hex(0x4a3a40)},
    // Spring, fresh and bright.
    {{hex(0x2f80d0), hex(0x7ab8ec), hex(0xdcf0f4), hex(0xfff8e0), hex(0xffffff), hex(0xffffff), hex(0xb4cce8)},
     {hex(0x7ac858), hex(0xf0e060), hex(0x4aa048), hex(0xc0d870), hex(0x9a7a58)}, hex(0x2a5a30), hex(0x7a5a40), hex(0xc03a2a), hex(0x3a4a5a)},
}};

// Hills quilted with fields: cells of a skewed grid, each its own crop with rows, edged by hedges.
TerrainLayer& patchwork(Canvas& canvas, Rng& rng, const FarmPalette& p, float base, float amplitude, float cell, float haze) {
    const std::uint32_t seed = rng.seed();
    const Frame& frame = canvas.frame();
    const Rgb hazeColour = p.sky.horizon;
    // Dividing by cell turns the hedge width into grid units, so large and small fields get
    // similar hedges: 0.025 for a cell of 0.16, about 0.044 for 0.09.
    const float lineWidth = 0.004f / cell;
    auto heights = TerrainLayer::sample(frame, [=](float x) { return base + amplitude * (fbm1(x * 1.6f + 4.0f, seed, 4) - 0.35f); });
    // Copied out because using p inside the [=] lambda would capture the whole palette.
    const auto crops = p.crops;
    const Rgb hedge = p.hedge;
    return canvas.add<TerrainLayer>(frame, std::move(heights), [=](const GroundPoint& g) {
        // Each axis mixes in some of the other, which slants the grid. The 2.6 squeezes fields in
        // depth: with a cell of 0.16, about 0.06 of depth crosses one.
        const float u = (g.x + g.depth * 0.9f) / cell;
        const float v = (g.depth * 2.6f - g.x * 0.25f) / cell;
        // Rounding down rather than towards zero keeps the fractions within 0 to 1 left of the
        // origin too: u = -0.3 gives cell -1 and fraction 0.7.
        const std::int32_t iu = floorToInt(u);
        const std::int32_t iv = floorToInt(v);
        const float fu = u - static_cast<float>(iu);
        const float fv = v - static_cast<float>(iv);
        const float pick = latticeValue(iu, iv, seed);
        // The factor stays just under 5 so that a pick of 1 still lands on index 4. The pick
        // depends on the cell and seed alone, so a whole field shares one crop.
        Rgb c = crops[static_cast<std::size_t>(pick * 4.999f)];
        // Crop rows run one way or the other in each field.
        const float along = latticeValue(iu, iv, seed + 1u) < 0.5f ? fu : fv;
        c = c * (0.92f + 0.1f * sinTurns(along * 7.0f) + 0.08f * (noise2(g.x * 80.0f, g.y * 80.0f, seed) - 0.5f));
        const float edge = std::min(std::min(fu, 1.0f - fu), std::min(fv, 1.0f - fv));
        c = mix(hedge, c, smoothstep(lineWidth * 0.5f, lineWidth * 1.5f, edge));
        // Lightens the crest by up to 15%, fading out by a depth of 0.01, so that one hill stands
        // out from the next.
        c = c * (1.0f + 0.15f * (1.0f - smoothstep(0.0f, 0.01f, g.depth)));
        // Haze goes on last so that hedges and crest fade along with the crops.
        return mix(c, hazeColour, haze);
    });
}

// Rows of a crop running away from us to a point on the horizon.
TerrainLayer& cropRows(Canvas& canvas, Rng& rng, const FarmPalette& p, float top, Point vanish) {
    const std::uint32_t seed = rng.seed();
    const Frame& frame = canvas.frame();
    auto heights = TerrainLayer::sample(frame, [=](float x) { return top + 0.015f * (fbm1(x * 3.0f, seed, 3) - 0.5f); });
    const std::size_t cropIndex = static_cast<std::size_t>(rng.below(5));
    const Rgb crop = p.crops[cropIndex];
    // The neighbouring crop serves as the ripe colour, and index 4 wraps round to 0.
    const Rgb riper = p.crops[(cropIndex + 1) % 5];
    const Rgb soil = p.soil;
    const float height = static_cast<float>(frame.height);
    return canvas.add<TerrainLayer>(frame, std::move(heights), [=](const GroundPoint& g) {
        // The floor keeps the division below finite for a point level with or above the vanishing
        // point.
        const float below = std::max(vanish.y - g.y, 0.01f);
        // Equal lane values lie on a straight line through the vanishing point: 0.1 across at 0.3
        // below gives lane 3, and so does 0.2 across at 0.6 below.
        const float lane = (g.x - vanish.x) / below * 9.0f;
        // Far away the rows crowd closer than a pixel: blend them into one colour there.
        const float crowd = clamp01(1.6f - 9.0f / (below * height) * 4.0f);
        const float row = 0.5f + 0.5f * sinTurns(lane);
        // A crowd of 1 keeps the full stripes and 0 leaves an even 60% of crop, so distant rows
        // settle into a blend instead of flickering between soil and leaf.
        const float leafy = smoothstep(0.3f, 0.7f, row) * crowd + (1.0f - crowd) * 0.6f;
        const float tuft = noise2(g.x * 160.0f, g.y * 220.0f, seed);
        // The crop ripens in broad patches, so the rows near us do not repeat from tile to tile.
        const float ripe = smoothstep(0.3f, 0.7f, noise2(g.x * 3.5f + 2.0f, g.y * 6.0f, seed + 4u));
        Rgb c = mix(soil * (0.9f + 0.2f * tuft), mix(crop, riper, ripe * 0.7f) * (0.85f + 0.35f * tuft), leafy);
        // Brightness climbs from 0.85 at the bottom edge to 1.1 at top. The clamp covers the
        // places where the outline's noise rises above top.
        return c * (0.85f + 0.25f * clamp01(g.y / top));
    });
}

void farmstead(ShapeLayer& layer, Rng& rng, const FarmPalette& p, const TerrainLayer& hill, float x, float size) {
    // Sampled once at the barn, then sunk by 5% of its size, so the whole group shares one level
    // even on a slope.
    const float ground = hill.heightAt(x) - size * 0.05f;
    leafTree(layer, rng, {x - size * 0.9f, ground + size * 0.02f}, size * 1.3f, {p.hedge, p.crops[0], hex(0x4a3a2a)});
    silo(layer, {x + size * 0.55f, ground}, size * 0.22f, size * 0.9f, hex(0xb8c0c8));
    barn(layer, {x, ground}, size, p.barnWall, p.barnRoof, hex(0xf4f0e8));
    leafTree(layer, rng, {x + size * 1.0f, ground}, size * 1.1f, {p.hedge, p.crops[1], hex(0x4a3a2a)});
}

}  // namespace

void paintFarmFields(Canvas& canvas, Rng& rng, int variant) {
    const FarmPalette& p = pickPalette<FarmPalette>(kFarm, variant);
    const float width = canvas.frame().aspect();
    const float horizon = rng.range(0.52f, 0.6f);
    const Point sun{rng.range(0.15f, 0.85f) * width, rng.range(0.68f, 0.88f)};
    // Odd variants get a sun of radius 0.04 and even ones a radius of zero, but its position is
    // drawn for both.
    SkyLayer& sky = daySky(canvas, rng, p.sky, horizon, sun, variant % 2 == 1 ? 0.04f : 0.0f, 3 + rng.below(3));
    auto& far = patchwork(canvas, rng, p, horizon, 0.1f, 0.09f, 0.4f);
    auto& middle = patchwork(canvas, rng, p, horizon - 0.08f, 0.12f, 0.16f, 0.1f);
    const float rowsTop = rng.range(0.2f, 0.28f);
    const bool rows = variant % 3 != 1;
    RangeLook stubble{p.crops[1], p.crops[1] * 0.7f, p.sky.horizon, 0.0f, 0.0f, 1.0f};
    stubble.rocky = false;
    stubble.texture = 0.35f;
    // Drawn even when crop rows are chosen and stubble goes unused, so both kinds of foreground
    // start from the same point in the stream.
    stubble.seed = rng.seed();
    // The vanishing point lies 0.05 above the horizon, well over the field's top, so the rows
    // narrow without meeting inside the field.
    auto& front = rows ? cropRows(canvas, rng, p, rowsTop, {rng.range(0.2f, 0.8f) * width, horizon + 0.05f})
                       : rollingHills(canvas, rowsTop, 0.05f, 1.2f, stubble);
    stackTerrain({&far, &middle, &front}, &sky);

    ShapeLayer& farm = newShapes(canvas, rng);
    // Chosen before the trees so that they can keep 0.15 clear of it. A tree that falls too close
    // is dropped, not moved.
    const float farmX = rng.range(0.25f, 0.75f) * width;
    for (int i = 0; i < perWidth(6.0f, width) + rng.below(5); ++i) {
        const float x = rng.range(0.0f, width);
        if (std::fabs(x - farmX) < 0.15f) continue;
        leafTree(farm, rng, {x, middle.heightAt(x) - 0.01f}, rng.range(0.05f, 0.09f), {p.hedge, p.crops[0] * 0.9f, hex(0x4a3a2a)});
    }
    farmstead(farm, rng, p, middle, farmX, rng.range(0.11f, 0.15f));
    ShapeLayer& near = newShapes(canvas, rng);
    if (!rows) {
        const int bales = perWidth(3.0f, width) + rng.below(4);
        for (int i = 0; i < bales; ++i) {
            const float x = spread(rng, i, bales, width);
            const float y = rng.range(0.02f, rowsTop - 0.06f);
            // Bales shrink as they climb the field: with rowsTop at 0.2, one at y = 0.02 gets
            // 0.085 and one at 0.14 gets 0.055.
            hayBale(near, rng, {x, y}, 0.04f + 0.05f * (1.0f - y / rowsTop), p.crops[1] * 1.15f);
        }
    }
    // Taken from the lowest point of the front outline, so a dip in the ground does not leave the
    // fence hanging against what lies behind.
    const float fenceY = front.lowest() - 0.01f;
    const Point fenceFrom{-0.02f, fenceY + rng.range(-0.03f, 0.0f)};
    const Point fenceTo{width + 0.02f, fenceY + rng.range(-0.04f, 0.0f)};
    fence(near, fenceFrom, fenceTo, 0.05f, 0.09f,
          hex(0x8a6a4a));
}

}  // namespace zenvi::art::easel
