// Pack 4, the night city: a skyline lit up under the moon and stars, doubled in its river or seen
// over a street of lamps and trees.
#include <array>
#include <vector>

#include "art/paint_props.h"
#include "art/theme_kit.h"
#include "art/themes.h"

namespace zenvi::art::easel {
namespace {

struct CityPalette {
    Rgb zenith, middle, horizon, glow;
    Rgb far, mid, near, window, water, moon;
};

constexpr std::array<CityPalette, 4> kCity{{
    // Deep blue night with a warm city glow.
    {hex(0x0a1236), hex(0x1f2f6a), hex(0xd0707a), hex(0xff9a70), hex(0x4a4a82), hex(0x2a2c5a), hex(0x15173a),
     hex(0xffd27a), hex(0x101838), hex(0xfff4d8)},
    // Violet dusk.
    {hex(0x1a1040), hex(0x4a2a7a), hex(0xf09a7a), hex(0xffb070), hex(0x6a4a8a), hex(0x3a2a62), hex(0x1d1538),
     hex(0xffe08a), hex(0x1a1238), hex(0xffeedd)},
    // Teal midnight.
    {hex(0x061a2a), hex(0x0f3a52), hex(0x3f8a8a), hex(0x9ad0b0), hex(0x2a5a6a), hex(0x18384a), hex(0x0c1e2c),
     hex(0xffe6a0), hex(0x081820), hex(0xf0fff4)},
    // Last light, orange under indigo.
    {hex(0x141a48), hex(0x3a3a7a), hex(0xff9a5a), hex(0xffb060), hex(0x5a4a7a), hex(0x302a52), hex(0x181430),
     hex(0xffd880), hex(0x141230), hex(0xfff0d0)},
}};

// One row of the skyline standing on `ground`: towers of varied height, roofs and windows.
void skyline(ShapeLayer& layer, Rng& rng, float width, float ground, float low, float high, float scale, Rgb colour,
             Rgb window, float lit, float foot) {
    float x = -rng.range(0.0f, 0.05f);
    while (x < width + 0.05f) {
        const float w = rng.range(0.045f, 0.11f) * scale;
        const float top = ground + rng.range(low, high);
        const Rgb wall = colour * rng.range(0.85f, 1.15f);
        const float cellW = w / static_cast<float>(3 + rng.below(4));
        const float cellH = cellW * rng.range(1.1f, 1.6f);
        const Fill body = Fill::vertical(wall * 1.15f, wall * 0.85f).withWindows(cellW, cellH, lit, window, rng.seed());
        layer.box({x, foot}, {x + w, top}, 0.0f, body);
        const int roof = rng.below(5);
        const Fill plain = Fill::vertical(wall * 1.05f, wall * 0.9f);
        if (roof == 1) {
            layer.box({x + w * 0.2f, top}, {x + w * 0.8f, top + w * 0.5f}, 0.0f, body);
            layer.capsule({x + w * 0.5f, top + w * 0.5f}, {x + w * 0.5f, top + w * 1.3f}, w * 0.02f, w * 0.01f, plain);
            layer.disc({x + w * 0.5f, top + w * 1.3f}, w * 0.03f, Fill::solid({1.0f, 0.3f, 0.25f}));
        } else if (roof == 2) {
            layer.polygon({{x + w * 0.1f, top}, {x + w * 0.9f, top}, {x + w * 0.5f, top + w * 0.45f}}, plain);
        } else if (roof == 3) {
            layer.box({x + w * 0.15f, top}, {x + w * 0.85f, top + w * 0.25f}, w * 0.12f, plain);
        }
        x += w + rng.range(-0.01f, 0.012f) * scale;
    }
}

// Lamp posts along a street or an embankment, each with a halo.
void streetLamps(ShapeLayer& layer, Rng& rng, float width, float ground, float height, Rgb light) {
    const int lamps = perWidth(3.0f, width) + rng.below(3);
    for (int i = 0; i < lamps; ++i) {
        const float x = spread(rng, i, lamps, width, 0.1f);
        layer.box({x - height * 0.025f, ground}, {x + height * 0.025f, ground + height}, 0.0f, Fill::solid(hex(0x14141c)));
        layer.glow({x, ground + height}, height * 0.9f, light * 0.6f, 0.7f);
        layer.disc({x, ground + height}, height * 0.07f, Fill::solid(light * 1.1f));
    }
}

// The night over the city: a glow low down, high cloud, stars and the moon.
void citySky(Canvas& canvas, Rng& rng, const CityPalette& p, float ground) {
    const float width = canvas.frame().aspect();
    SkyLook look{p.zenith, p.middle, p.horizon};
    look.horizonY = ground;
    look.middleAt = 0.35f;
    look.sun = {rng.range(0.2f, 0.8f) * width, ground};
    look.glowColour = p.glow;
    look.glowRadius = 0.35f;
    look.glowStrength = 0.35f;
    look.wispColour = p.middle * 1.6f;
    // Plenty of high cloud lit by the streets: bare night sky would leave the top tiles alike.
    look.wispAmount = 0.6f;
    look.wispLow = ground + 0.22f;
    look.wispHigh = 1.0f;
    look.seed = rng.seed();
    SkyLayer& sky = canvas.add<SkyLayer>(canvas.frame(), look);
    // Below the foot of the towers the sky never shows.
    sky.hideBelow(std::vector<float>(static_cast<std::size_t>(canvas.frame().width), ground));
    ShapeLayer& night = newShapes(canvas, rng);
    starField(night, rng, {0.0f, ground + 0.25f}, {width, 1.0f}, perWidth(110.0f, width), {1.0f, 1.0f, 1.0f});
    const Point moonAt{rng.range(0.12f, 0.88f) * width, rng.range(0.72f, 0.9f)};
    const float moonRadius = rng.range(0.035f, 0.055f);
    moon(night, rng, moonAt, moonRadius, p.moon);
    // A few moonlit clouds up high, drawn from their own stream so the city below keeps its plan.
    Rng drift(rng.next());
    const int clouds = perWidth(2.5f, width) + drift.below(2);
    for (int i = 0; i < clouds; ++i) {
        const Point at{spread(drift, i, clouds, width), drift.range(0.8f, 0.93f)};
        puffyCloud(night, drift, at, drift.range(0.1f, 0.18f), mix(p.middle, p.moon, 0.45f), mix(p.zenith, p.middle, 0.7f), 0.7f);
    }
}

// The river mirroring the lights, and the embankment with its railing and lamps along the bottom.
void riverFront(Canvas& canvas, Rng& rng, const CityPalette& p, float ground) {
    const float width = canvas.frame().aspect();
    WaterLook water;
    water.level = ground;
    water.deep = p.water;
    water.fade = 0.35f;
    water.ripple = 1.6f;
    water.sparkle = p.window * 0.5f;
    water.sparkleAmount = 0.25f;
    water.seed = rng.seed();
    addReflection(canvas, water);
    ShapeLayer& bank = newShapes(canvas, rng);
    const float top = rng.range(0.05f, 0.09f);
    bank.box({-0.05f, -0.05f}, {width + 0.05f, top}, 0.0f, Fill::vertical(hex(0x2a2a38), hex(0x14141c)).withGrain(0.15f, 0.01f));
    for (float x = 0.01f; x < width; x += 0.035f)
        bank.box({x - 0.003f, top}, {x + 0.003f, top + 0.04f}, 0.0f, Fill::solid(hex(0x101016)));
    bank.box({-0.05f, top + 0.035f}, {width + 0.05f, top + 0.043f}, 0.002f, Fill::solid(hex(0x101016)));
    streetLamps(bank, rng, width, top, 0.13f, p.window);
}

// A street at the foot of the towers: lamps and dark trees.
void streetFront(Canvas& canvas, Rng& rng, const CityPalette& p) {
    const float width = canvas.frame().aspect();
    ShapeLayer& street = newShapes(canvas, rng);
    streetLamps(street, rng, width, 0.0f, 0.16f, p.window);
    for (int i = 0; i < perWidth(4.0f, width) + rng.below(3); ++i) {
        const float x = rng.range(0.0f, width);
        leafTree(street, rng, {x, -0.01f}, rng.range(0.12f, 0.2f), {hex(0x0c1014), p.near * 1.4f, hex(0x0a0a0e)});
    }
}

}  // namespace

void paintNightCity(Canvas& canvas, Rng& rng, int variant) {
    const CityPalette& p = pickPalette<CityPalette>(kCity, variant);
    const float width = canvas.frame().aspect();
    const bool river = variant % 3 != 2;
    const float ground = river ? rng.range(0.3f, 0.38f) : rng.range(0.12f, 0.2f);
    citySky(canvas, rng, p, ground);
    // Three rows of towers, paler and hazier the farther they stand.
    const float foot = river ? ground - 0.01f : -0.01f;
    ShapeLayer& far = newShapes(canvas, rng);
    skyline(far, rng, width, ground, 0.1f, 0.32f, 0.8f, p.far, p.window * 0.8f, 0.25f, ground - 0.01f);
    ShapeLayer& mid = newShapes(canvas, rng);
    skyline(mid, rng, width, ground, 0.05f, 0.2f, 1.0f, p.mid, p.window, 0.35f, river ? ground - 0.01f : ground - 0.1f);
    ShapeLayer& near = newShapes(canvas, rng);
    skyline(near, rng, width, ground, 0.02f, 0.11f, 1.3f, p.near, p.window, 0.45f, foot);
    if (river) {
        riverFront(canvas, rng, p, ground);
    } else {
        streetFront(canvas, rng, p);
    }
}

}  // namespace zenvi::art::easel
