// Pack 9, the winter village: cottages and a church on a snowy hill under white mountains, pines,
// drifts, a fence and footprints, with snow falling.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "art/paint_props.h"
#include "art/theme_kit.h"
#include "art/themes.h"

namespace zenvi::art::easel {
namespace {

// Paints the winter scene from the back: the sky, four bands of snow-covered land, the things
// standing on them and finally the falling snow. paintWinterVillage creates the bands and stacks
// them before any object is placed, because trees, houses and fence read their height from the
// band they stand on. The far hill carries the woods and the village, while the two nearer bands
// carry the larger pines, the fence and the trail. One palette and one light value are passed
// down, so that the colours of the bands and their objects agree.
struct WinterPalette {
    Rgb zenith, middle, horizon, glow;
    Rgb snowLit, snowShade, pine, wall, roof, window;
};

// Rows fill WinterPalette by position. paintWinterVillage turns on the stars and the moon when
// variant % 4 is 3, which expects the starry colours to stay in the fourth row.
constexpr std::array<WinterPalette, 4> kWinter{{
    // Pink winter dusk.
    {hex(0x2a3a7a), hex(0x8a84c0), hex(0xf4b8b8), hex(0xffc8a0), hex(0xfff4f4), hex(0x9aa0d0), hex(0x1e4a48),
     hex(0xc86a4a), hex(0x5a3a48), hex(0xffd080)},
    // Crisp blue morning.
    {hex(0x3a7ac8), hex(0x8cbce8), hex(0xd6e8f6), hex(0xffe6c0), hex(0xffffff), hex(0xa8c0e0), hex(0x25503e),
     hex(0xd89a5a), hex(0x8a3a30), hex(0xffe0a0)},
    // Golden afternoon on the snow.
    {hex(0x4a6ab0), hex(0xb0b8d8), hex(0xffe0b8), hex(0xffd090), hex(0xfff8ec), hex(0xb0a8cc), hex(0x2a4a3a),
     hex(0xe0b070), hex(0x6a4a5a), hex(0xffd890)},
    // Starry night.
    {hex(0x060c28), hex(0x1a2a5a), hex(0x4a5a8a), hex(0x8a9ad0), hex(0xc8d4f0), hex(0x5a6a9a), hex(0x0e2426),
     hex(0x8a5a4a), hex(0x3a2a3a), hex(0xffc860)},
}};

// Smoke curling up from a chimney and drifting away.
void chimneySmoke(ShapeLayer& layer, Rng& rng, Point from, float size) {
    // Reach and direction are drawn once, so the six puffs form one plume.
    const float reach = rng.range(0.3f, 1.0f);
    const float drift = reach * (rng.chance(0.5f) ? 1.0f : -1.0f);
    for (int i = 0; i < 6; ++i) {
        const float t = static_cast<float>(i) / 5.0f;
        // The sideways shift grows with the square of t while the height grows evenly, so the
        // smoke rises first and bends later. From the first puff to the last, the radius goes from
        // 0.12 to 0.32 of `size` and the opacity from 0.4 to 0.08.
        layer.disc({from.x + drift * size * t * t * 1.5f, from.y + size * (0.2f + t * 1.6f)}, size * (0.12f + 0.2f * t),
                   Fill::solid({0.9f, 0.92f, 0.98f}).withAlpha(0.4f * (1.0f - t * 0.8f)).withSoft(size * 0.15f));
    }
}

// Cottages and a church with a steeple gathered on the hill around `centre`.
void village(ShapeLayer& layer, Rng& rng, const WinterPalette& p, const TerrainLayer& hill, float centre, float width) {
    // The width is capped here and in the spacing below, so that a wide canvas keeps a close
    // village instead of a thin row of houses.
    const int houses = perWidth(4.0f, std::min(width, 1.5f)) + rng.below(4);
    const float churchAt = centre + rng.range(-0.1f, 0.1f);
    // The church takes the height of the hill at its middle and is sunk 0.01 into it, because its
    // flat base would otherwise hang over a slope.
    const float ground = hill.heightAt(churchAt) - 0.01f;
    const float tall = rng.range(0.16f, 0.22f);
    layer.box({churchAt - 0.025f, ground}, {churchAt + 0.025f, ground + tall}, 0.0f, Fill::vertical(p.wall * 1.1f, p.wall * 0.8f).withShade(0.3f));
    layer.polygon({{churchAt - 0.032f, ground + tall}, {churchAt + 0.032f, ground + tall}, {churchAt, ground + tall + 0.09f}},
                  Fill::vertical(p.snowLit, p.snowShade).withShade(0.4f));
    layer.box({churchAt - 0.008f, ground + tall * 0.6f}, {churchAt + 0.008f, ground + tall * 0.8f}, 0.006f, Fill::solid(p.window));
    for (int i = 0; i < houses; ++i) {
        // Houses fall in a band around `centre` that is 0.6 of the capped width: on a canvas 1.4
        // or wider it reaches 0.42 to each side.
        const float x = centre + (spread(rng, i, houses, 0.6f) - 0.3f) * std::min(width, 1.4f);
        // A house this close would cover the church tower, which is 0.05 wide, so its place stays
        // empty and the village has one house fewer.
        if (std::fabs(x - churchAt) < 0.05f) continue;
        const float size = rng.range(0.06f, 0.09f);
        const HouseLook look{p.wall * rng.range(0.85f, 1.15f), p.roof, p.window, hex(0x3a2a22), 1.0f, true};
        const Point base{x, hill.heightAt(x) - 0.012f};
        house(layer, rng, base, size, size * rng.range(0.85f, 1.05f), look);
        // The smoke starts at the height of `size` above the base and right of the middle. It is
        // drawn after its own house, but a later house can cover it.
        chimneySmoke(layer, rng, {x + size * 0.2f, base.y + size}, size);
    }
}

// A snowy rail fence following the ground of a drift.
void fenceAlong(ShapeLayer& layer, const TerrainLayer& ground, float from, float to, float lowest, Rgb wood, Rgb snow) {
    // Goes from post to post in steps of 0.06. `lowest` is a floor for the feet, so the fence does
    // not follow the drift down into its deep dips.
    const float height = 0.05f;
    for (float x = from; x < to; x += 0.06f) {
        const float y = std::max(ground.heightAt(x) - 0.02f, lowest);
        // The next post's height is worked out by the same rule that the next pass will use, so
        // the rail ends exactly where the following one begins. The last rail can run up to one
        // step past `to`.
        const float next = std::max(ground.heightAt(x + 0.06f) - 0.02f, lowest);
        layer.capsule({x, y + height * 0.55f}, {x + 0.06f, next + height * 0.55f}, 0.004f, 0.004f, Fill::solid(wood));
        layer.box({x - 0.005f, y}, {x + 0.005f, y + height}, 0.002f, Fill::vertical(wood, wood * 0.7f));
        layer.disc({x, y + height}, 0.008f, Fill::vertical(snow, snow * 0.85f));
    }
}

// Snow-covered bushes and rocks dotted over the slopes, bigger nearer.
void snowyGround(ShapeLayer& layer, Rng& rng, const TerrainLayer& ground, float width, const WinterPalette& p) {
    scatter(rng, ground, width, perWidth(22.0f, width), [&](Point at, float nearness) {
        // Size goes from 0.01 at nearness 0 to 0.055 at nearness 1.
        const float size = 0.01f + 0.045f * nearness;
        if (rng.chance(0.5f)) {
            // Twigs poking out of a bush under its snow.
            for (int i = 0; i < 4; ++i) {
                const float lean = rng.range(-0.6f, 0.6f);
                // Twigs end 0.8 to 1.3 of `size` above the root. The snow drawn over them tops out
                // at 0.45 + 0.25 = 0.7, so their tips stay visible.
                layer.capsule(at, {at.x + lean * size, at.y + size * rng.range(0.8f, 1.3f)}, size * 0.04f, size * 0.02f,
                              Fill::solid(hex(0x4a3a34)));
            }
        } else {
            layer.ellipse({at.x, at.y + size * 0.2f}, size * 0.7f, size * 0.35f,
                          Fill::vertical(hex(0x6a6270), hex(0x3a3440)).withShade(0.4f));
        }
        // Bush and rock share this cap. On the rock, which tops out at 0.55 of `size`, it covers
        // the crown and leaves the foot bare.
        layer.ellipse({at.x - size * 0.1f, at.y + size * 0.45f}, size * 0.65f, size * 0.25f,
                      Fill::vertical(p.snowLit, p.snowShade).withShade(0.4f));
        layer.ellipse({at.x + size * 0.2f, at.y - size * 0.02f}, size * 0.9f, size * 0.12f,
                      Fill::solid(p.snowShade * 0.8f).withAlpha(0.35f).withSoft(size * 0.1f));
    });
}

// A trail of footprints winding across the snow towards the village.
void footprints(ShapeLayer& layer, Rng& rng, float width, float top, Rgb colour) {
    // The trail starts at the bottom edge and climbs to `top`; nothing is drawn if `top` is zero
    // or less.
    float x = rng.range(0.1f, 0.9f) * width;
    const float drift = rng.range(-0.3f, 0.3f);
    // Steps shorten on the way up to suggest distance. For top = 0.1 the first is 0.02 and the
    // last ones are close to 0.018, while the prints shrink from 0.014 towards 0.004.
    for (float y = 0.0f; y < top; y += 0.018f + 0.02f * (top - y)) {
        const float size = 0.004f + 0.01f * (1.0f - y / std::max(top, 0.01f));
        const float side = static_cast<int>(y * 1000.0f) % 2 == 0 ? 1.0f : -1.0f;
        layer.ellipse({x + side * size * 1.2f, y}, size * 0.5f, size * 0.8f, Fill::solid(colour).withAlpha(0.5f).withSoft(size * 0.2f));
        // A steady drift and a slow sine are added up print by print, which makes the trail wander
        // instead of running straight.
        x += drift * 0.02f + 0.01f * sinTurns(y * 3.0f);
    }
}

// Stacks everything in fractions of `height` above `base`, so it scales as one piece. With the hat
// it stands 1.08 times `height`, about 0.14 for the 0.13 passed by snowyFront.
void snowman(ShapeLayer& layer, Point base, float height, const WinterPalette& p) {
    groundShadow(layer, {base.x + height * 0.1f, base.y}, height * 0.7f, 0.25f);
    const Fill snow = Fill::vertical(p.snowLit, p.snowShade).withShade(0.5f);
    // The balls overlap so that no gap shows: the lowest reaches up to 0.46 and the middle one
    // starts at 0.39, then ends at 0.73 where the head starts at 0.70. The lowest also dips 0.02
    // under the base to sit in the snow.
    layer.disc({base.x, base.y + height * 0.22f}, height * 0.24f, snow);
    layer.disc({base.x, base.y + height * 0.56f}, height * 0.17f, snow);
    layer.disc({base.x, base.y + height * 0.82f}, height * 0.12f, snow);
    layer.box({base.x - height * 0.1f, base.y + height * 0.92f}, {base.x + height * 0.1f, base.y + height * 0.95f}, 0.0f,
              Fill::solid(hex(0x1a1a22)));
    layer.box({base.x - height * 0.07f, base.y + height * 0.94f}, {base.x + height * 0.07f, base.y + height * 1.08f}, 0.0f,
              Fill::solid(hex(0x1a1a22)));
    layer.polygon({{base.x, base.y + height * 0.83f}, {base.x, base.y + height * 0.79f}, {base.x + height * 0.13f, base.y + height * 0.8f}},
                  Fill::solid(hex(0xf08a2a)));
    // The scarf at 0.7 comes after the balls and hides the joint between body and head.
    layer.capsule({base.x - height * 0.13f, base.y + height * 0.7f}, {base.x + height * 0.13f, base.y + height * 0.7f},
                  height * 0.03f, height * 0.03f, Fill::solid(hex(0xc8342a)));
    layer.capsule({base.x + height * 0.15f, base.y + height * 0.58f}, {base.x + height * 0.35f, base.y + height * 0.72f},
                  height * 0.012f, height * 0.006f, Fill::solid(hex(0x4a3226)));
}

// A winter sky: evening or morning with a few clouds, or night with stars and the moon.
SkyLayer& winterSky(Canvas& canvas, Rng& rng, const WinterPalette& p, float horizon, Point sun, bool night) {
    const float width = canvas.frame().aspect();
    // Clouds a shade off white, so that high cloud near the low sun does not burn the sky out.
    SkyColours colours{p.zenith, p.middle, p.horizon, p.glow, p.glow, mix(p.snowLit, p.middle, 0.25f), p.snowShade};
    // At night no clouds are asked for, which leaves the upper sky free for the stars and moon
    // added below.
    SkyLayer& sky = daySky(canvas, rng, colours, horizon, sun, 0.0f, night ? 0 : 2 + rng.below(2));
    if (night) {
        ShapeLayer& air = newShapes(canvas, rng);
        starField(air, rng, {0.0f, horizon + 0.15f}, {width, 1.0f}, perWidth(120.0f, width), {1.0f, 1.0f, 1.0f});
        moon(air, rng, {rng.range(0.12f, 0.88f) * width, rng.range(0.75f, 0.9f)}, 0.04f, hex(0xfff6e0));
    }
    // The sky goes back to the caller, which passes it on to be stacked with the terrain.
    return sky;
}

// The wooded hill with the village gathered on it.
void hillside(Canvas& canvas, Rng& rng, const WinterPalette& p, const TerrainLayer& hill) {
    // Trees and village share one layer, and the trees are drawn first so that the cottages stand
    // in front of the woods and are not hidden by them.
    ShapeLayer& woods = newShapes(canvas, rng);
    const float width = canvas.frame().aspect();
    const PineLook pine{p.pine * 1.3f, p.pine * 0.8f, hex(0x3a2a22), 0.8f, p.snowLit};
    for (int i = 0; i < perWidth(14.0f, width) + rng.below(10); ++i) {
        const float x = rng.range(0.0f, width);
        // Each pine is rooted up to 0.03 below the hill's outline, so the trees have some depth
        // and do not line up along the ridge.
        const Point at{x, hill.heightAt(x) - rng.range(0.0f, 0.03f)};
        const float h = rng.range(0.05f, 0.09f);
        pineTree(woods, rng, at, h, pine);
    }
    village(woods, rng, p, hill, rng.range(0.25f, 0.75f) * width, width);
}

// A pine with its blue shadow thrown across the snow away from the light.
void shadedPine(ShapeLayer& layer, Rng& rng, Point at, float height, const PineLook& look, Rgb shadow, float light) {
    // The shadow goes down before the tree, so the trunk stands on it.
    layer.ellipse({at.x - light * height * 0.3f, at.y}, height * 0.4f, height * 0.055f,
                  Fill::solid(shadow).withAlpha(0.45f).withSoft(height * 0.045f));
    pineTree(layer, rng, at, height, look);
}

// The slopes in front of the village: pines with their shadows, bushes, a trail, a fence and maybe a
// snowman.
void snowyFront(Canvas& canvas, Rng& rng, const WinterPalette& p, const TerrainLayer& front, const TerrainLayer& drift,
                float light, int variant) {
    // One layer holds all that follows, so it has to be drawn from far to near: small pines on the
    // front slope, ground cover, footprints, fence, large pines, snowman.
    ShapeLayer& near = newShapes(canvas, rng);
    const float width = canvas.frame().aspect();
    const PineLook pine{p.pine * 1.3f, p.pine * 0.8f, hex(0x3a2a22), 0.8f, p.snowLit};
    const Rgb shadow = p.snowShade * 0.7f;
    for (int i = 0; i < perWidth(6.0f, width) + rng.below(4); ++i) {
        const float x = rng.range(0.0f, width);
        const float h = rng.range(0.08f, 0.14f);
        const Point at{x, front.heightAt(x) - rng.range(0.01f, 0.06f)};
        shadedPine(near, rng, at, h, pine, shadow, light);
    }
    snowyGround(near, rng, front, width, p);
    // The trail stops at 0.8 of the drift's lowest point, so it stays on the nearest snow across
    // the whole width.
    footprints(near, rng, width, drift.lowest() * 0.8f, p.snowShade * 0.8f);
    const float fenceY = drift.lowest() + rng.range(0.0f, 0.03f);
    const float fenceFrom = rng.range(-0.1f, 0.3f) * width;
    fenceAlong(near, drift, fenceFrom, fenceFrom + rng.range(0.35f, 0.6f) * width, fenceY, hex(0x6a4a3a), p.snowLit);
    for (int i = 0; i < perWidth(2.5f, width) + rng.below(2); ++i) {
        // The large pines stay within 0.18 of either edge and may stand slightly outside it. They
        // frame the picture and leave the middle open to the village.
        const float x = rng.chance(0.5f) ? rng.range(-0.05f, 0.18f) : width - rng.range(-0.05f, 0.18f);
        const float h = rng.range(0.26f, 0.42f);
        const Point at{x, drift.heightAt(x) - rng.range(0.02f, 0.08f)};
        shadedPine(near, rng, at, h, pine, shadow, light);
    }
    if (variant % 3 == 0) snowman(near, {rng.range(0.3f, 0.7f) * width, rng.range(0.06f, 0.12f)}, 0.13f, p);
}

}  // namespace

void paintWinterVillage(Canvas& canvas, Rng& rng, int variant) {
    const WinterPalette& p = pickPalette<WinterPalette>(kWinter, variant);
    const float width = canvas.frame().aspect();
    const float horizon = rng.range(0.45f, 0.52f);
    const bool night = variant % 4 == 3;
    // The sun is kept low, at most 0.2 above the horizon. `light` is 1 when it stands in the left
    // half and -1 otherwise, and both terrain and trees take it from here.
    const Point sun{rng.range(0.15f, 0.85f) * width, rng.range(horizon + 0.05f, horizon + 0.2f)};
    const float light = sun.x < width * 0.5f ? 1.0f : -1.0f;
    SkyLayer& sky = winterSky(canvas, rng, p, horizon, sun, night);
    // The far snow takes a little of the sky's colour and shows its crags: pure white peaks in a white
    // haze would give their tiles nothing to turn by.
    const Rgb farSnow = mix(p.snowLit, p.middle, 0.18f);
    RangeLook peaks{farSnow, mix(p.snowShade, p.middle, 0.3f), p.horizon, 0.25f, 0.2f, light, 0.0f, farSnow};
    peaks.texture = 0.14f;
    peaks.seed = rng.seed();
    const float tall = rng.range(0.2f, 0.3f);
    const float peaksAcross = rng.range(1.5f, 2.5f);
    auto& mountains = mountainRange(canvas, horizon + 0.02f, tall, peaksAcross, peaks);
    RangeLook slopes{p.snowLit, p.snowShade, p.horizon, 0.0f, 0.15f, light};
    slopes.rocky = false;
    slopes.texture = 0.06f;
    slopes.seed = rng.seed();
    // The bases step down towards the viewer so that a strip of each band stays in sight: with the
    // horizon at 0.5 they are 0.52 for the mountains, 0.42, 0.28 and then 0.05 to 0.1 for the
    // drift.
    auto& hill = rollingHills(canvas, horizon - 0.08f, 0.1f, 1.6f, slopes);
    slopes.seed = rng.seed();
    slopes.texture = 0.1f;
    auto& front = rollingHills(canvas, horizon - 0.22f, 0.1f, 1.3f, slopes);
    slopes.seed = rng.seed();
    // The nearest snow gets a wider span between light and shade than the slopes behind it, which
    // brings it forward.
    slopes.lit = p.snowLit * 1.02f;
    slopes.shaded = p.snowShade * 0.9f;
    auto& drift = rollingHills(canvas, rng.range(0.05f, 0.1f), 0.12f, 2.2f, slopes);
    // The bands are listed from the farthest to the nearest, and a new one has to go in at its
    // place in that order.
    stackTerrain({&mountains, &hill, &front, &drift}, &sky);
    hillside(canvas, rng, p, hill);
    snowyFront(canvas, rng, p, front, drift, light, variant);
    ShapeLayer& snow = newShapes(canvas, rng);
    // The flakes come last so that they fall in front of everything, over the full frame. The
    // night asks for about half as many, 120 against 220.
    snowfall(snow, rng, {0.0f, 0.0f}, {width, 1.0f}, perWidth(night ? 120.0f : 220.0f, width));
}

}  // namespace zenvi::art::easel
