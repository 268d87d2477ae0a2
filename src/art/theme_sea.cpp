// Packs 2 and 10, the sea: sailing boats on open water under a big sky, and a tropical island of
// palms on a turquoise lagoon.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "art/paint_noise.h"
#include "art/paint_props.h"
#include "art/paint_water.h"
#include "art/props_coast.h"
#include "art/theme_kit.h"
#include "art/themes.h"

namespace zenvi::art::easel {
namespace {

// Builds both pictures as stacks of canvas layers from back to front, so the order of the calls
// decides what covers what. The two entry points at the end pick a SeaPalette and fix the horizon
// and the sun, then pass them to the helpers so that sky, water and land agree. Heights run from 0
// at the bottom to 1 at the top, and x runs from 0 to the frame's aspect. The helpers share one
// Rng, so adding, dropping or moving a draw changes whatever is drawn from it afterwards.
struct SeaPalette {
    Rgb zenith, middle, horizon, glow, sun;
    Rgb seaFar, seaNear, crest;
    Rgb land, landShade, cloud, cloudShade;
};

// Rows fill SeaPalette by position: five sky colours, three for the water, then land and cloud
// with their shades. Reordering the fields of the struct would silently recolour these rows and
// those of kIsland.
constexpr std::array<SeaPalette, 4> kSails{{
    // Bright summer day.
    {hex(0x3d7fd0), hex(0x7fb6ea), hex(0xd8eef8), hex(0xfff4d0), hex(0xfffbea), hex(0x6fa9d4), hex(0x0f4f86),
     hex(0xeaf6ff), hex(0x6f9a8a), hex(0x3f6a60), hex(0xffffff), hex(0xb9cde6)},
    // Golden evening.
    {hex(0x3a4d8f), hex(0x9c87b8), hex(0xffcf94), hex(0xffb060), hex(0xfff0c8), hex(0xc79a8a), hex(0x2a3f6e),
     hex(0xffe2b0), hex(0x7a6a8a), hex(0x4a4468), hex(0xffe3c8), hex(0xb08aa8)},
    // Fresh morning, pale and clear.
    {hex(0x5f9bd8), hex(0xa6cdee), hex(0xf1f0e4), hex(0xfff0c0), hex(0xffffff), hex(0x8fb9d2), hex(0x1e6390),
     hex(0xffffff), hex(0x86a894), hex(0x557a6a), hex(0xffffff), hex(0xc8d8ea)},
    // Breezy turquoise afternoon.
    {hex(0x2f86c4), hex(0x6fc0e0), hex(0xc8f0f0), hex(0xfff8d8), hex(0xffffff), hex(0x4fb5c4), hex(0x0a5a7c),
     hex(0xe8ffff), hex(0x5c9a78), hex(0x30684e), hex(0xffffff), hex(0xa8cce0)},
}};

// Adds the sky, then a separate shape layer with three or more puffy clouds over it. It returns
// the sky layer and not the clouds, because the caller still has to cut the sky off at the
// horizon. That reference is used after more layers are added, so layers must keep their address
// inside the canvas.
SkyLayer& seaSky(Canvas& canvas, Rng& rng, const SeaPalette& p, float horizon, Point sun, bool sunDisc) {
    SkyLook sky{p.zenith, p.middle, p.horizon};
    sky.horizonY = horizon;
    sky.middleAt = 0.4f;
    sky.sun = sun;
    // The radius is zero when no disc is wanted; the glow around the same point is set either way,
    // so the light still has a source.
    sky.sunRadius = sunDisc ? rng.range(0.03f, 0.05f) : 0.0f;
    sky.sunColour = p.sun;
    sky.glowColour = p.glow;
    sky.glowRadius = 0.3f;
    sky.glowStrength = 0.45f;
    sky.wispColour = p.cloud;
    sky.wispAmount = rng.range(0.2f, 0.5f);
    sky.wispLow = horizon + 0.15f;
    sky.wispHigh = 1.0f;
    sky.seed = rng.seed();
    SkyLayer& layer = canvas.add<SkyLayer>(canvas.frame(), sky);
    ShapeLayer& air = newShapes(canvas, rng);
    const float width = canvas.frame().aspect();
    const int clouds = 3 + rng.below(3);
    for (int i = 0; i < clouds; ++i) {
        const float y = rng.range(horizon + 0.1f, 0.92f);
        // Clouds shrink towards the horizon to look farther off. With the horizon at 0.4, a cloud
        // at 0.5 has a base size of 0.145 and one at 0.9 has 0.245, before the random factor.
        const float size = (0.12f + 0.25f * (y - horizon)) * rng.range(0.8f, 1.3f);
        puffyCloud(air, rng, {spread(rng, i, clouds, width), y}, size, p.cloud, p.cloudShade);
    }
    return layer;
}

// Scatters a few birds between `low` and 0.9, kept 0.05 away from both sides. `low` has to stay
// under 0.9; the highest value passed here is 0.58 + 0.12 = 0.7.
void gulls(ShapeLayer& layer, Rng& rng, float width, float low, Rgb colour) {
    const int count = 2 + rng.below(4);
    for (int i = 0; i < count; ++i) {
        const Point at{rng.range(0.05f, width - 0.05f), rng.range(low, 0.9f)};
        const float span = rng.range(0.02f, 0.04f);
        bird(layer, at, span, colour, rng.unit());
    }
}

SeaLook seaLook(Rng& rng, const SeaPalette& p, float horizon, float sunX) {
    SeaLook sea;
    sea.horizon = horizon;
    // A quarter of the horizon colour goes into the far water, so that sea and sky meet without a
    // hard change of tone.
    sea.far = mix(p.seaFar, p.horizon, 0.25f);
    sea.near = p.seaNear;
    sea.crest = p.crest;
    sea.waves = rng.range(0.8f, 1.3f);
    // This is the x of the sun in the sky, so the glitter on the water lies under it.
    sea.sunX = sunX;
    sea.glitter = p.sun * 0.5f;
    sea.glitterAmount = 0.6f;
    sea.seed = rng.seed();
    return sea;
}

// A low hazy coast on the horizon, over part of the width.
void distantCoast(Canvas& canvas, Rng& rng, const SeaPalette& p, float horizon, float width) {
    // The coast may start left of the frame or run out past the right edge, so it can look cut off
    // by the picture instead of ending inside it.
    const float from = rng.range(-0.2f, width * 0.6f);
    const float to = from + rng.range(0.4f, 0.9f) * width;
    const std::uint32_t seed = rng.seed();
    RangeLook look{mix(p.land, p.horizon, 0.55f), mix(p.landShade, p.horizon, 0.5f), p.horizon, 0.0f, 0.2f};
    look.seed = rng.seed();
    rangeAlong(
        canvas,
        [=](float x) {
            // This is the distance to the nearer end of the coast, and it is negative outside. The
            // shoulder is then 0 and the outline drops to 0.004 under the horizon, where the sea
            // painted later covers it. From 0.12 inside either end the shoulder is 1 and the land
            // stands at its full height.
            const float inside = std::min(x - from, to - x);
            const float shoulder = smoothstep(0.0f, 0.12f, inside);
            return horizon - 0.004f + shoulder * (0.015f + 0.05f * fbm1(x * 5.0f, seed, 4));
        },
        look);
}

// A rocky point with grass on top and a lighthouse, rising from one side.
void rockyPoint(Canvas& canvas, Rng& rng, const SeaPalette& p, float side, float width) {
    // `side` is the x of the edge the point grows from, either 0 or `width`, and its sign test
    // also flips the last value of the look.
    RangeLook rock{hex(0xa89080), hex(0x4a3f4c), p.horizon, 0.0f, 0.0f, side > 0.0f ? -1.0f : 1.0f};
    rock.seed = rng.seed();
    rock.texture = 0.25f;
    rock.capDepth = 0.025f;
    rock.cap = mix(p.land, hex(0x6a9a4a), 0.6f);
    const std::uint32_t seed = rng.seed();
    const float reach = rng.range(0.35f, 0.5f);
    auto& point = rangeAlong(
        canvas,
        [=](float x) {
            // t is 1 at the edge and 0 at `reach` and beyond. The square root keeps the top broad
            // and makes the tip fall steeply: at t = 0.25 the rock still has half of its 0.26
            // rise. The ridges are scaled by t, so they die out with the land and leave a flat
            // 0.02.
            const float t = 1.0f - clamp01(std::fabs(x - side) / reach);
            return 0.02f + std::sqrt(t) * 0.26f + 0.03f * (ridged1(x * 9.0f, seed, 4) - 0.5f) * t;
        },
        rock);
    ShapeLayer& tower = newShapes(canvas, rng);
    // Three tenths of the way out t is 0.7, which puts the ground at about 0.02 + 0.84 * 0.26 =
    // 0.24 before the ridges. The tower is sunk 0.012 below that outline so that no gap shows
    // under its foot.
    const float at = side > 0.0f ? width - reach * 0.3f : reach * 0.3f;
    lighthouse(tower, {at, point.heightAt(at) - 0.012f}, 0.3f, hex(0xf4f1ea), hex(0xc8423a), hex(0xffe9a0));
}

// Spreads `count` boats over the stretch from `from` to `from + width`. `count` must not exceed
// the 8 slots of `depths`; the caller asks for 5 at most.
void boats(Canvas& canvas, Rng& rng, const SeaPalette& p, float horizon, float from, float width, int count) {
    ShapeLayer& layer = newShapes(canvas, rng);
    constexpr std::array<Rgb, 5> kStripes{hex(0xd9483b), hex(0x2f6fb5), hex(0xf2b632), hex(0x3a9b6a), hex(0x8a4fb0)};
    // Far boats first, so nearer ones pass in front.
    std::array<float, 8> depths{};
    // Depth is measured down from the horizon, so a small depth is a far boat. The range stops
    // 0.08 short of the bottom of the picture.
    for (int i = 0; i < count; ++i) depths[static_cast<std::size_t>(i)] = rng.range(0.03f, horizon - 0.08f);
    std::sort(depths.begin(), depths.begin() + count);
    for (int i = 0; i < count; ++i) {
        const float depth = depths[static_cast<std::size_t>(i)];
        BoatLook look;
        look.stripe = kStripes[static_cast<std::size_t>(rng.below(5))];
        look.hull = rng.chance(0.5f) ? hex(0x24324a) : hex(0x8a4a2a);
        look.sail = rng.chance(0.7f) ? hex(0xfbf8ef) : mix(look.stripe, hex(0xffffff), 0.55f);
        // The water colour at the hull follows the same depth, reaching the near colour at 0.4 and
        // staying there.
        look.water = mix(p.seaFar, p.seaNear, clamp01(depth * 2.5f));
        look.striped = rng.chance(0.6f);
        look.facingRight = rng.chance(0.5f);
        // One depth sets both place and size: 0.03 below the horizon gives 0.0665, and 0.3 below
        // gives 0.215.
        sailboat(layer, rng, {from + spread(rng, i, count, width, 0.4f), horizon - depth}, 0.05f + depth * 0.55f, look);
    }
}

constexpr std::array<SeaPalette, 4> kIsland{{
    // High noon over the lagoon.
    {hex(0x1f7fd0), hex(0x5fb8ea), hex(0xcff2f6), hex(0xfff6d8), hex(0xfffdf0), hex(0x3fc4c8), hex(0x06618a),
     hex(0xf0ffff), hex(0x3f9a4a), hex(0x1d5a36), hex(0xffffff), hex(0xb2d2ea)},
    // Sunset in pink and gold.
    {hex(0x4a3f8a), hex(0xd07aa0), hex(0xffc690), hex(0xffa860), hex(0xfff0c0), hex(0x9a8ab0), hex(0x2a3a72),
     hex(0xffe0c0), hex(0x4f7a52), hex(0x2a4238), hex(0xffd8c8), hex(0xb8789a)},
    // Soft morning haze.
    {hex(0x4f9ad8), hex(0x9fd0ee), hex(0xf6f2dc), hex(0xfff0c8), hex(0xffffff), hex(0x6fd0c8), hex(0x11709a),
     hex(0xffffff), hex(0x4fa05a), hex(0x276a40), hex(0xffffff), hex(0xc4dcec)},
    // Deep tropical afternoon.
    {hex(0x0f6ac0), hex(0x4aaee0), hex(0xb8ecf2), hex(0xfff2c0), hex(0xffffff), hex(0x2ab8b8), hex(0x045478),
     hex(0xe0ffff), hex(0x358a3e), hex(0x17502c), hex(0xffffff), hex(0xa0c8e4)},
}};

// An island of green hills (a volcano behind some) ringed by sand and pale shallows.
void island(Canvas& canvas, Rng& rng, const SeaPalette& p, float horizon, float centre, float half) {
    // The pale shallows come first and reach a quarter beyond the island's half width, so a rim of
    // them shows around the land added over them.
    ShapeLayer& shallows = newShapes(canvas, rng);
    shallows.ellipse({centre, horizon - 0.012f}, half * 1.25f, 0.03f,
                     Fill::solid(mix(p.seaFar, hex(0xc8fff0), 0.55f)).withAlpha(0.7f).withSoft(0.02f));
    if (rng.chance(0.6f)) {
        RangeLook peak{mix(p.land, p.horizon, 0.35f), mix(p.landShade, p.horizon, 0.3f), p.horizon, 0.1f, 0.3f, 1.0f};
        peak.seed = rng.seed();
        const float tip = rng.range(0.12f, 0.2f);
        const float peakX = centre + rng.range(-0.4f, 0.4f) * half;
        auto& volcano = rangeAlong(
            canvas,
            [=](float x) {
                // Squaring t makes a cone with hollow flanks: halfway down the slope, a quarter of
                // `tip` is left. Beyond the foot the outline lies at horizon - 0.02.
                const float t = 1.0f - clamp01(std::fabs(x - peakX) / (half * 0.8f));
                return horizon - 0.02f + t * t * tip + 0.01f * noise1(x * 40.0f, peak.seed) * t;
            },
            peak);
        // The cut takes one height for each pixel column. It lies above the outline's flat part,
        // so nothing of the volcano shows past its foot, even where an off-centre peak reaches
        // beyond the island.
        volcano.hideBelow(std::vector<float>(static_cast<std::size_t>(canvas.frame().width), horizon - 0.005f));
    }
    RangeLook jungle{p.land, p.landShade, p.horizon, 0.0f, 0.15f, 1.0f};
    jungle.rocky = false;
    jungle.texture = 0.25f;
    jungle.seed = rng.seed();
    const std::uint32_t seed = jungle.seed;
    auto& hills = rangeAlong(
        canvas,
        [=](float x) {
            // The root gives steep shores and a broad top, the opposite of the volcano's shape.
            // Outside the island the outline is horizon - 0.02, just under the cut made below.
            const float t = 1.0f - clamp01(std::fabs(x - centre) / half);
            return horizon - 0.02f + std::sqrt(t) * (0.03f + 0.06f * fbm1(x * 6.0f, seed, 4));
        },
        jungle);
    // The island stands on the water: nothing of it below the shore line.
    hills.hideBelow(std::vector<float>(static_cast<std::size_t>(canvas.frame().width), horizon - 0.016f));
    ShapeLayer& shore = newShapes(canvas, rng);
    shore.ellipse({centre, horizon - 0.01f}, half * 1.02f, 0.01f, Fill::vertical(hex(0xfff1c8), hex(0xe8cf98)));
    const int palms = 3 + rng.below(4);
    for (int i = 0; i < palms; ++i) {
        const float x = centre + (spread(rng, i, palms, 1.6f) - 0.8f) * half;
        const float h = rng.range(0.05f, 0.08f);
        const float lean = rng.range(-0.3f, 0.3f);
        // Palms are rooted a little inside the hills, but never below the middle of the sand
        // strip, so those near the ends do not stand in the water.
        palmTree(shore, rng, {x, std::max(hills.heightAt(x) - 0.02f, horizon - 0.01f)}, h, lean,
                 {hex(0x7a5a3a), p.landShade * 0.8f, p.land});
    }
}

// Sand along the bottom with a lace of foam, a big palm leaning over it, and a few shells.
void beach(Canvas& canvas, Rng& rng, const SeaPalette& p, float width, int variant) {
    // Even variants put the high end of the beach on the left and odd ones on the right. `dir`
    // points from that edge into the picture.
    const float side = variant % 2 == 0 ? 0.0f : width;
    const float dir = side > 0.0f ? -1.0f : 1.0f;
    RangeLook sand{hex(0xfbe7bc), hex(0xd9b77e), p.horizon, 0.0f, 0.0f, dir};
    sand.rocky = false;
    sand.texture = 0.12f;
    sand.capDepth = 0.006f;
    sand.cap = hex(0xffffff);
    sand.seed = rng.seed();
    const float low = rng.range(0.05f, 0.1f);
    const float high = rng.range(0.18f, 0.26f);
    const std::uint32_t seed = sand.seed;
    auto& shore = rangeAlong(
        canvas,
        [=](float x) {
            // t falls from 1 at the palm's edge to 0 at the far one, and its square keeps most of
            // the beach low. With low 0.06 and high 0.22, the middle is only at 0.10 before the
            // noise.
            const float t = clamp01(1.0f - std::fabs(x - side) / width);
            return lerp(low, high, t * t) + 0.012f * (noise1(x * 14.0f, seed) - 0.5f);
        },
        sand);
    ShapeLayer& front = newShapes(canvas, rng);
    const float baseX = side + dir * rng.range(0.06f, 0.16f);
    groundShadow(front, {baseX + dir * 0.12f, shore.heightAt(baseX) - 0.05f}, 0.3f, 0.18f);
    const float palmHeight = rng.range(0.5f, 0.62f);
    const float lean = dir * rng.range(0.25f, 0.45f);
    // The root is set 0.06 below the sand's outline so that the palm stands on the beach and not
    // on its crest. Its lean has the sign of `dir`, so the crown hangs into the picture.
    palmTree(front, rng, {baseX, shore.heightAt(baseX) - 0.06f}, palmHeight, lean,
             {hex(0x8a6440), p.landShade, p.land * 1.15f});
    for (int i = 0; i < 4 + rng.below(4); ++i) {
        const float x = rng.range(0.1f, width - 0.1f);
        const float y = shore.heightAt(x) - rng.range(0.03f, 0.12f);
        // Where the sand is low, the drop below its outline can leave the picture: 0.08 - 0.10
        // gives -0.02. Such shells are left out.
        if (y < 0.02f) continue;
        const Rgb shell = rng.chance(0.5f) ? hex(0xf6c6b0) : hex(0xf2e6d8);
        groundShadow(front, {x + 0.004f, y - 0.006f}, 0.035f, 0.2f);
        front.ellipse({x, y}, 0.016f, 0.011f, Fill::vertical(shell, shell * 0.8f).withShade(0.5f).withRim(0.25f, 0.006f));
    }
}

}  // namespace

void paintSeaAndSails(Canvas& canvas, Rng& rng, int variant) {
    const SeaPalette& p = pickPalette<SeaPalette>(kSails, variant);
    const float width = canvas.frame().aspect();
    const float horizon = rng.range(0.4f, 0.5f);
    const Point sun{rng.range(0.15f, 0.85f) * width, rng.range(horizon + 0.1f, 0.8f)};
    SkyLayer& sky = seaSky(canvas, rng, p, horizon, sun, variant % 2 == 1);
    // The sea covers everything below its horizon.
    sky.hideBelow(std::vector<float>(static_cast<std::size_t>(canvas.frame().width), horizon - 0.005f));
    // The coast has to come before the sea, which hides its flat base.
    if (rng.chance(0.7f)) distantCoast(canvas, rng, p, horizon, width);
    canvas.add<SeaLayer>(canvas.frame(), seaLook(rng, p, horizon, sun.x));
    const bool headland = variant % 4 == 1;
    const float side = rng.chance(0.5f) ? 0.0f : width;
    if (headland) rockyPoint(canvas, rng, p, side, width);
    // With a headland, the boats lose a strip 0.4 wide on its side: the start moves to 0.4 if it
    // stands on the left, and the width shrinks in both cases.
    boats(canvas, rng, p, horizon, headland ? (side > 0.0f ? 0.0f : 0.4f) : 0.0f, headland ? width - 0.4f : width,
          2 + rng.below(4));
    ShapeLayer& birds = newShapes(canvas, rng);
    gulls(birds, rng, width, horizon + 0.1f, p.landShade * 0.7f);
}

// Layers go on in order of distance: sky, sea, island, perhaps a boat, then the beach, so that the
// palm in front can overlap all of them. The gulls come last.
void paintTropicalIsland(Canvas& canvas, Rng& rng, int variant) {
    const SeaPalette& p = pickPalette<SeaPalette>(kIsland, variant);
    const float width = canvas.frame().aspect();
    const float horizon = rng.range(0.5f, 0.58f);
    const Point sun{rng.range(0.15f, 0.85f) * width, rng.range(horizon + 0.12f, 0.85f)};
    SkyLayer& sky = seaSky(canvas, rng, p, horizon, sun, true);
    sky.hideBelow(std::vector<float>(static_cast<std::size_t>(canvas.frame().width), horizon - 0.005f));
    canvas.add<SeaLayer>(canvas.frame(), seaLook(rng, p, horizon, sun.x));
    const float centre = rng.range(0.3f, 0.7f) * width;
    // The cap at 1.6 stops a very wide canvas from stretching the island: at width 2, half lies
    // between 0.288 and 0.512.
    const float half = rng.range(0.18f, 0.32f) * std::min(width, 1.6f);
    island(canvas, rng, p, horizon, centre, half);
    if (rng.chance(0.5f)) {
        ShapeLayer& far = newShapes(canvas, rng);
        BoatLook look;
        look.water = p.seaFar;
        look.facingRight = rng.chance(0.5f);
        const float side = rng.chance(0.5f) ? -1.0f : 1.0f;
        // Measuring from the island's end keeps the boat at least 0.08 clear of the land on either
        // side.
        const float x = centre + side * (half + rng.range(0.08f, 0.2f));
        sailboat(far, rng, {x, horizon - rng.range(0.03f, 0.08f)}, 0.06f, look);
    }
    beach(canvas, rng, p, width, variant);
    ShapeLayer& birds = newShapes(canvas, rng);
    gulls(birds, rng, width, horizon + 0.12f, p.landShade * 0.6f);
}

}  // namespace zenvi::art::easel
