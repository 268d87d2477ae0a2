// Pack 12, the lantern festival: paper lanterns rising into a dusk sky over a riverside town, strings
// of round lanterns overhead, and the river doubling every light.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "art/paint_noise.h"
#include "art/paint_props.h"
#include "art/theme_kit.h"
#include "art/themes.h"

namespace zenvi::art::easel {
namespace {

// Paints a dusk river scene from back to front: sky and stars, one range of hills, the town, a
// stream of rising lanterns, the water, and a string of lanterns on top. The entry function picks
// a palette and one shore height, `ground`, and hands both to the helpers, so sky glow, houses,
// lanterns and river agree on where land meets water. The order of the calls matters, because the
// reflection mirrors what is already on the canvas and later layers stay out of it. The helpers
// draw from one shared Rng, so adding or moving a draw changes everything chosen after it.
struct FestivalPalette {
    Rgb zenith, middle, horizon, glow, hills, town, flame, paper, hanging, water;
};

// Colours are matched to the fields by position alone, so a field inserted or moved in the struct
// means reordering every row here.
constexpr std::array<FestivalPalette, 4> kFestival{{
    {hex(0x141848), hex(0x5a2a78), hex(0xf08a5a), hex(0xffa060), hex(0x3a2458), hex(0x1e1434), hex(0xfff0a0), hex(0xff9a3a),
     hex(0xe0302a), hex(0x120c28)},
    {hex(0x0a1a40), hex(0x2a3a7a), hex(0xc07aa0), hex(0xffb080), hex(0x2a2a58), hex(0x141830), hex(0xfff4b0), hex(0xffb040),
     hex(0xd8283a), hex(0x0a1024)},
    {hex(0x200c30), hex(0x6a1a5a), hex(0xff7a4a), hex(0xff9050), hex(0x401a40), hex(0x200c20), hex(0xffe890), hex(0xff8030),
     hex(0xf0c030), hex(0x180818)},
    {hex(0x061028), hex(0x18305a), hex(0x5a6a9a), hex(0xffc890), hex(0x1a2444), hex(0x0c1224), hex(0xfff0c0), hex(0xffa850),
     hex(0xe84a3a), hex(0x060a18)},
}};

// A rising paper lantern, wider at the top, lit from the flame inside its open bottom.
void skyLantern(ShapeLayer& layer, Point c, float size, const FestivalPalette& p) {
    // The glow goes down first so that the paper is painted over its middle.
    layer.glow(c, size * 3.0f, p.paper * 0.5f, 0.55f);
    const float top = c.y + size * 0.6f;
    const float bottom = c.y - size * 0.6f;
    const Fill paper = Fill::vertical(p.paper * 0.8f, p.flame).withShade(0.2f);
    // The outline is 0.68 of `size` wide at the mouth, widest at the shoulders (1.0) and 0.7 at
    // the top. At size 0.05 the lantern is 0.05 wide and 0.06 tall.
    layer.polygon({{c.x - size * 0.34f, bottom}, {c.x + size * 0.34f, bottom}, {c.x + size * 0.5f, top - size * 0.15f},
                   {c.x + size * 0.35f, top}, {c.x - size * 0.35f, top}, {c.x - size * 0.5f, top - size * 0.15f}},
                  paper);
    // Painted after the paper, or the lit mouth would be hidden behind its lower edge.
    layer.ellipse({c.x, bottom + size * 0.02f}, size * 0.3f, size * 0.06f, Fill::solid(p.flame * 1.2f));
}

// A round lantern hanging from a string: ribbed red paper between gold caps, with a tassel.
void hangingLantern(ShapeLayer& layer, Point top, float size, const FestivalPalette& p) {
    // The centre hangs 0.75 of `size` under the string and the body reaches 0.5 up, leaving a
    // quarter of `size` of bare cord.
    const Point c{top.x, top.y - size * 0.75f};
    // The cord ends inside the upper cap, which is drawn later and hides the join.
    layer.capsule(top, {top.x, c.y + size * 0.5f}, size * 0.02f, size * 0.02f, Fill::solid(hex(0x1a1010)));
    layer.glow(c, size * 2.2f, p.hanging * 0.6f, 0.5f);
    layer.ellipse(c, size * 0.6f, size * 0.5f,
                  Fill::vertical(p.hanging * 1.2f, p.hanging * 0.8f).withShade(0.4f).withRim(-0.4f, size * 0.2f));
    // The middle rib gets a half-width of 0.23 of `size`, the outer two 0.14, so the ribs narrow
    // towards the sides as on a round body.
    for (const float rib : {-0.3f, 0.0f, 0.3f})
        layer.ellipse({c.x + rib * size * 0.5f, c.y}, size * 0.6f * (0.35f - std::fabs(rib) * 0.5f) + size * 0.02f, size * 0.48f,
                      Fill::solid(p.hanging * 0.7f).withAlpha(0.35f));
    const Fill gold = Fill::vertical(hex(0xffd860), hex(0xb08020));
    // Each cap spans 0.42 to 0.56 from the centre and so covers the body's edge at 0.5.
    layer.box({c.x - size * 0.25f, c.y + size * 0.42f}, {c.x + size * 0.25f, c.y + size * 0.56f}, size * 0.03f, gold);
    layer.box({c.x - size * 0.25f, c.y - size * 0.56f}, {c.x + size * 0.25f, c.y - size * 0.42f}, size * 0.03f, gold);
    layer.capsule({c.x, c.y - size * 0.56f}, {c.x, c.y - size * 1.0f}, size * 0.05f, size * 0.09f, Fill::solid(p.hanging * 0.9f));
}

// A string sagging across the top of the picture with lanterns along it.
void lanternString(ShapeLayer& layer, Rng& rng, const FestivalPalette& p, float width, float height, float sag) {
    std::vector<Point> line;
    const int steps = 24;
    for (int i = 0; i <= steps; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(steps);
        // 4t(1-t) is 0 at both ends and 1 in the middle, so height 1.0 with sag 0.1 dips to 0.9.
        // The line runs 0.05 past each side, which keeps its ends out of the picture.
        line.push_back({-0.05f + (width + 0.1f) * t, height - sag * 4.0f * t * (1.0f - t)});
    }
    layer.stroke(line, 0.0025f, 0.0025f, Fill::solid(hex(0x1a1010)));
    const int lanterns = static_cast<int>(width * rng.range(5.0f, 7.0f));
    for (int i = 0; i < lanterns; ++i) {
        // The half step centres each lantern in its share of the string: six of them sit at t =
        // 1/12, 3/12 and so on to 11/12, none at an end.
        const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(lanterns);
        // Must stay the same curve as the stroke above, or the lanterns come off their string.
        const Point at{-0.05f + (width + 0.1f) * t, height - sag * 4.0f * t * (1.0f - t)};
        hangingLantern(layer, at, rng.range(0.035f, 0.05f), p);
    }
}

// Rooftops of the riverside town, with lit windows.
void town(ShapeLayer& layer, Rng& rng, const FestivalPalette& p, float width, float ground) {
    float x = -0.02f;
    // Each pass moves on by at least 0.055, and the last house may run over the right edge.
    while (x < width) {
        const float w = rng.range(0.05f, 0.1f);
        const float h = rng.range(0.04f, 0.1f);
        const Fill wall = Fill::solid(p.town).withWindows(w / 3.0f, w / 3.2f, 0.55f, p.flame * 0.9f, rng.seed());
        // The wall starts 0.02 below `ground`, deeper than the water level of ground - 0.005 set
        // in river, so no gap shows at the shore.
        layer.box({x, ground - 0.02f}, {x + w, ground + h}, 0.0f, wall);
        // Roofs with upturned eaves.
        layer.polygon({{x - w * 0.15f, ground + h}, {x + w * 1.15f, ground + h}, {x + w * 0.8f, ground + h + w * 0.35f},
                       {x + w * 0.2f, ground + h + w * 0.35f}},
                      Fill::solid(p.town * 0.8f));
        // The eave tips stand 0.2 of the width outside the wall and 0.08 of it above the roof's
        // lower edge.
        layer.capsule({x - w * 0.2f, ground + h + w * 0.08f}, {x + w * 0.05f, ground + h}, w * 0.03f, w * 0.03f, Fill::solid(p.town * 0.8f));
        layer.capsule({x + w * 1.2f, ground + h + w * 0.08f}, {x + w * 0.95f, ground + h}, w * 0.03f, w * 0.03f, Fill::solid(p.town * 0.8f));
        x += w + rng.range(0.005f, 0.03f);
    }
}

// The dusk sky glowing low over the town, with the first stars.
SkyLayer& duskSky(Canvas& canvas, Rng& rng, const FestivalPalette& p, float ground) {
    const float width = canvas.frame().aspect();
    SkyLook look{p.zenith, p.middle, p.horizon};
    look.horizonY = ground;
    look.middleAt = 0.4f;
    look.sun = {rng.range(0.2f, 0.8f) * width, ground + 0.02f};
    look.glowColour = p.glow;
    look.glowRadius = 0.35f;
    look.glowStrength = 0.4f;
    look.wispColour = p.middle * 1.5f;
    look.wispAmount = 0.4f;
    look.wispLow = ground + 0.15f;
    look.wispHigh = 0.9f;
    look.seed = rng.seed();
    SkyLayer& sky = canvas.add<SkyLayer>(canvas.frame(), look);
    // The stars get their own layer, but the sky is what is returned, since the caller needs it
    // for stackTerrain.
    ShapeLayer& stars = newShapes(canvas, rng);
    starField(stars, rng, {0.0f, 0.6f}, {width, 1.0f}, perWidth(60.0f, width), {1.0f, 0.95f, 0.9f});
    return sky;
}

// Lanterns rise in a drifting stream: many small and far, a few large and near.
void risingLanterns(Canvas& canvas, Rng& rng, const FestivalPalette& p, float ground) {
    ShapeLayer& rising = newShapes(canvas, rng);
    const float width = canvas.frame().aspect();
    const float streamX = rng.range(0.2f, 0.8f) * width;
    const float drift = rng.range(-0.4f, 0.4f);
    std::vector<std::pair<float, Point>> lanterns;
    for (int i = 0; i < perWidth(70.0f, width); ++i) {
        const float y = rng.range(ground + 0.05f, 0.95f);
        const float closer = rng.unit();
        // Multiplying two even draws favours small values, averaging a quarter, hence many far
        // lanterns and few near ones.
        const float near = closer * rng.unit();
        // The stream widens as it climbs: 0.1 above the shore it strays up to 0.21 of the width
        // either way, 0.5 above it 0.45.
        const float spreadX = (0.15f + (y - ground) * 0.6f) * width;
        lanterns.push_back({near, {streamX + drift * (y - ground) + rng.range(-spreadX, spreadX), y}});
    }
    // Sorted by nearness, so that large near lanterns are painted over small far ones.
    std::sort(lanterns.begin(), lanterns.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    // Squaring keeps the middle distance small: nearness 0.5 gives size 0.0205, nearness 1 would
    // give 0.058.
    for (const auto& [near, at] : lanterns) skyLantern(rising, at, 0.008f + 0.05f * near * near, p);
}

// The river doubling every light, with small lanterns floating on it.
void river(Canvas& canvas, Rng& rng, const FestivalPalette& p, float ground) {
    WaterLook water;
    water.level = ground - 0.005f;
    water.deep = p.water;
    water.fade = 0.3f;
    water.ripple = 1.4f;
    water.sparkle = p.flame * 0.5f;
    water.sparkleAmount = 0.3f;
    water.seed = rng.seed();
    // Has to come before the floating lights are added, or they would be mirrored too.
    addReflection(canvas, water);
    ShapeLayer& floating = newShapes(canvas, rng);
    const float width = canvas.frame().aspect();
    for (int i = 0; i < perWidth(8.0f, width) + rng.below(10); ++i) {
        const Point at{rng.range(0.0f, width), rng.range(0.03f, ground - 0.03f)};
        // Lights grow towards the viewer: with the shore at 0.32, one at height 0.03 is about
        // 0.033 in size, one at 0.29 about 0.012.
        const float size = 0.01f + 0.025f * (1.0f - at.y / ground);
        floating.glow(at, size * 3.0f, p.flame * 0.5f, 0.6f);
        floating.ellipse(at, size, size * 0.45f, Fill::vertical(p.flame, p.paper).withShade(0.3f));
    }
}

}  // namespace

// `variant` selects only the palette here; the layout comes from the Rng.
void paintLanterns(Canvas& canvas, Rng& rng, int variant) {
    const FestivalPalette& p = pickPalette<FestivalPalette>(kFestival, variant);
    const float width = canvas.frame().aspect();
    const float ground = rng.range(0.28f, 0.36f);
    SkyLayer& sky = duskSky(canvas, rng, p, ground);
    RangeLook hills{p.hills * 1.2f, p.hills * 0.8f, p.horizon, 0.2f, 0.3f, 1.0f};
    hills.seed = rng.seed();
    hills.rocky = false;
    auto& far = rollingHills(canvas, ground + 0.03f, 0.1f, 1.8f, hills);
    stackTerrain({&far}, &sky, ground - 0.01f);
    ShapeLayer& houses = newShapes(canvas, rng);
    town(houses, rng, p, width, ground);
    risingLanterns(canvas, rng, p, ground);
    river(canvas, rng, p, ground);
    // Added after the river, so the string overhead casts no reflection.
    ShapeLayer& overhead = newShapes(canvas, rng);
    // Height and sag are drawn in separate statements because C++ leaves the order of evaluating a
    // call's arguments open.
    const float stringHeight = rng.range(0.97f, 1.02f);
    const float sag = rng.range(0.06f, 0.14f);
    lanternString(overhead, rng, p, width, stringHeight, sag);
}

}  // namespace zenvi::art::easel
