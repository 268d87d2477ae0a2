// Pack 14, the aurora: curtains of green and violet light over snowy peaks, stars, dark pines and a
// lit cabin, often doubled in a still lake.
#include <array>
#include <cmath>
#include <vector>

#include "art/paint_noise.h"
#include "art/paint_props.h"
#include "art/props_desert.h"
#include "art/theme_kit.h"
#include "art/themes.h"

namespace zenvi::art::easel {
namespace {

struct AuroraPalette {
    Rgb zenith, middle, horizon, low, high, snow, snowShade, pine, water;
};

constexpr std::array<AuroraPalette, 4> kAurora{{
    {hex(0x030a1e), hex(0x0a2040), hex(0x1a4a5a), hex(0x40ffa0), hex(0x9a50e0), hex(0xb8d8e8), hex(0x3a5878), hex(0x061414), hex(0x04101c)},
    {hex(0x060418), hex(0x1a1040), hex(0x3a2a5a), hex(0x50f0c0), hex(0xe050a0), hex(0xc8c8e8), hex(0x4a4a78), hex(0x0a0a18), hex(0x080818)},
    {hex(0x02101a), hex(0x06283a), hex(0x0f4a4a), hex(0x80ff70), hex(0x30a0ff), hex(0xc0e8e0), hex(0x3a6a70), hex(0x041410), hex(0x021414)},
    {hex(0x0a0a20), hex(0x1a2050), hex(0x4a3a6a), hex(0x60ffb0), hex(0xff7a60), hex(0xd8d0e8), hex(0x5a5080), hex(0x100c1c), hex(0x0a0a1a)},
}};

// Curtains of light: folds that wander across the sky, bright along their lower hem and fading
// upwards through a second colour, streaked by vertical rays.
class AuroraLayer : public Layer {
public:
    AuroraLayer(Frame frame, const AuroraPalette& p, float base, float height, std::uint32_t seed)
        : frame_(frame), low_(p.low), high_(p.high), base_(base), height_(height), seed_(seed) {
        hems_.resize(static_cast<std::size_t>(frame.width));
        rays_.resize(hems_.size());
        for (int x = 0; x < frame.width; ++x) {
            const float wx = frame.worldX(x);
            hems_[static_cast<std::size_t>(x)] = base + 0.16f * (fbm1(wx * 1.6f, seed, 4) - 0.5f) + 0.05f * sinTurns(wx * 1.3f + 0.2f);
            rays_[static_cast<std::size_t>(x)] = 0.45f + 0.75f * fbm1(wx * 40.0f, seed + 3u, 3);
        }
    }
    std::pair<int, int> rows() const override { return {frame_.row(base_ - 0.15f), frame_.height}; }
    void paintRow(Image& image, int y) const override {
        Rgb* row = image.row(y);
        const float wy = frame_.worldY(y);
        const float inverseHeight = 1.0f / height_;
        for (int x = 0; x < frame_.width; ++x) {
            const float above = wy - hems_[static_cast<std::size_t>(x)];
            if (above < -0.03f) continue;
            // A sharp hem below, a long fade above.
            const float hem = above < 0.0f ? 1.0f - smoothstep(0.0f, 0.03f, -above) : 1.0f;
            const float t = clamp01(above * inverseHeight);
            const float fade = hem * (1.0f - t) * (1.0f - t) * (0.5f + 0.5f * (1.0f - smoothstep(0.0f, 0.05f, above)) * 1.2f);
            const Rgb colour = mix(low_, high_, smoothstep(0.05f, 0.8f, t));
            row[x] = row[x] + colour * (fade * rays_[static_cast<std::size_t>(x)] * 0.8f);
        }
    }

private:
    Frame frame_;
    Rgb low_;
    Rgb high_;
    float base_;
    float height_;
    std::uint32_t seed_;
    std::vector<float> hems_;
    std::vector<float> rays_;
};

void cabin(ShapeLayer& layer, Rng& rng, Point base, float size, const AuroraPalette& p) {
    HouseLook look{hex(0x3a2a24), hex(0x2a1e1c), hex(0xffc060), hex(0x1a1210), 1.0f, true};
    house(layer, rng, base, size, size * 0.85f, look);
    for (int i = 0; i < 5; ++i) {
        const float t = static_cast<float>(i) / 4.0f;
        layer.disc({base.x + size * (0.25f + t * t * 0.5f), base.y + size * (0.9f + t * 0.9f)}, size * (0.06f + 0.1f * t),
                   Fill::solid(p.snowShade).withAlpha(0.35f * (1.0f - t * 0.7f)).withSoft(size * 0.08f));
    }
}

// A faint band of the galaxy high across the sky, thick with stars: above the curtains of light a
// bare star field would look the same from tile to tile.
void milkyWay(ShapeLayer& layer, Rng& rng, const AuroraPalette& p, float width) {
    const float left = rng.range(0.8f, 0.95f);
    const float right = rng.range(0.8f, 0.95f);
    const float sag = rng.range(-0.06f, 0.06f);
    const int puffs = perWidth(9.0f, width);
    const Rgb haze = mix(p.middle, p.snow, 0.5f) * 0.35f;
    for (int i = 0; i < puffs; ++i) {
        const float t = (static_cast<float>(i) + rng.range(0.0f, 1.0f)) / static_cast<float>(puffs);
        const float y = lerp(left, right, t) + sag * 4.0f * t * (1.0f - t) + rng.range(-0.03f, 0.03f);
        const float radius = rng.range(0.06f, 0.13f);
        layer.glow({t * width, y}, radius, haze * rng.range(0.6f, 1.2f), 0.6f);
        const float spreadY = radius * 0.5f;
        starField(layer, rng, {t * width - radius * 0.6f, y - spreadY}, {t * width + radius * 0.6f, y + spreadY}, 12, {0.9f, 0.92f, 1.0f});
    }
}

// The night sky with its stars and two curtains of light, the higher one thinner.
SkyLayer& auroraSky(Canvas& canvas, Rng& rng, const AuroraPalette& p, float horizon) {
    const float width = canvas.frame().aspect();
    SkyLook look{p.zenith, p.middle, p.horizon};
    look.horizonY = horizon;
    look.middleAt = 0.35f;
    look.seed = rng.seed();
    SkyLayer& sky = canvas.add<SkyLayer>(canvas.frame(), look);
    ShapeLayer& stars = newShapes(canvas, rng);
    starField(stars, rng, {0.0f, horizon}, {width, 1.0f}, perWidth(220.0f, width), {1.0f, 1.0f, 1.0f});
    milkyWay(stars, rng, p, width);
    // Every draw is named first: the order in which a call's arguments are worked out is the
    // compiler's choice, and the picture must not depend on it.
    for (const auto [low, high, tall] : {std::array<float, 3>{0.55f, 0.65f, 0.3f}, std::array<float, 3>{0.68f, 0.8f, 0.2f}}) {
        const float hem = rng.range(low, high);
        const float height = rng.range(tall, tall + 0.1f);
        const std::uint32_t seed = rng.seed();
        canvas.add<AuroraLayer>(canvas.frame(), p, hem, height, seed);
    }
    return sky;
}

// The still lake that doubles the sky, painted over everything below the far shore.
void mirrorLake(Canvas& canvas, Rng& rng, const AuroraPalette& p, float level) {
    WaterLook water;
    water.level = level;
    water.deep = p.water;
    water.fade = 0.35f;
    water.ripple = 0.6f;
    water.sparkle = p.low * 0.3f;
    water.sparkleAmount = 0.1f;
    water.seed = rng.seed();
    addReflection(canvas, water);
}

// The nearest swells of snow, lit on one side, with dark rocks and young pines in them: open snow
// alone would leave the bottom tiles of a wide grid one flat colour.
void snowDrift(Canvas& canvas, Rng& rng, const AuroraPalette& p, float base, float rise, float light) {
    const float width = canvas.frame().aspect();
    RangeLook drift{mix(p.snowShade, p.snow, 0.35f), p.snowShade * 0.5f, p.horizon, 0.0f, 0.0f, light};
    drift.rocky = false;
    drift.seed = rng.seed();
    drift.texture = 0.12f;
    drift.rimLight = 0.3f;
    auto& swells = rollingHills(canvas, base, rise * 0.7f, 3.4f, drift);
    ShapeLayer& near = newShapes(canvas, rng);
    const int count = perWidth(4.0f, width);
    const Rgb rock = mix(p.pine, p.snowShade, 0.45f);
    const PineLook youngPine{p.pine * 1.4f, p.pine * 0.8f, p.pine, 0.6f, p.snow};
    for (int i = 0; i < count; ++i) {
        const float x = spread(rng, i, count, width);
        const Point at{x, std::max(swells.heightAt(x) - rng.range(0.01f, 0.05f), 0.01f)};
        if (rng.chance(0.5f)) boulder(near, rng, at, rng.range(0.015f, 0.03f), rock);
        else pineTree(near, rng, at, rng.range(0.06f, 0.11f), youngPine);
    }
}

// A near bank of snow with the lit cabin among dark pines.
void cabinBank(Canvas& canvas, Rng& rng, const AuroraPalette& p, float base, float rise, float light) {
    const float width = canvas.frame().aspect();
    RangeLook snowBank{p.snowShade * 1.1f, p.snowShade * 0.6f, p.horizon, 0.0f, 0.0f, light};
    snowBank.rocky = false;
    snowBank.seed = rng.seed();
    snowBank.texture = 0.1f;
    auto& bank = rollingHills(canvas, base, rise, 1.8f, snowBank);
    ShapeLayer& near = newShapes(canvas, rng);
    const float cabinX = rng.range(0.2f, 0.8f) * width;
    cabin(near, rng, {cabinX, bank.heightAt(cabinX) - 0.01f}, 0.09f, p);
    const PineLook darkPine{p.pine * 1.3f, p.pine * 0.7f, p.pine, 0.5f, p.snowShade};
    for (int i = 0; i < perWidth(5.0f, width) + rng.below(3); ++i) {
        const float x = rng.range(0.0f, width);
        if (std::fabs(x - cabinX) < 0.08f) continue;
        const Point at{x, bank.heightAt(x) - rng.range(0.02f, 0.06f)};
        const float h = rng.range(0.15f, 0.3f);
        pineTree(near, rng, at, h, darkPine);
    }
    snowDrift(canvas, rng, p, base * 0.5f, rise, light);
}

}  // namespace

void paintAurora(Canvas& canvas, Rng& rng, int variant) {
    const AuroraPalette& p = pickPalette<AuroraPalette>(kAurora, variant);
    const float width = canvas.frame().aspect();
    const float horizon = rng.range(0.3f, 0.38f);
    SkyLayer& sky = auroraSky(canvas, rng, p, horizon);
    const float light = rng.chance(0.5f) ? 1.0f : -1.0f;
    RangeLook peaks{mix(p.snowShade, p.low, 0.2f), p.snowShade * 0.55f, p.horizon, 0.1f, 0.2f, light, horizon + 0.06f,
                    mix(p.snow, p.low, 0.12f) * 0.85f};
    peaks.seed = rng.seed();
    const float tall = rng.range(0.18f, 0.3f);
    const float peaksAcross = rng.range(1.5f, 2.6f);
    auto& mountains = mountainRange(canvas, horizon, tall, peaksAcross, peaks);
    const bool lake = variant % 3 != 1;
    RangeLook forest{p.pine * 1.6f, p.pine, p.horizon, 0.0f, 0.1f, light};
    forest.seed = rng.seed();
    forest.rocky = false;
    auto& shore = rollingHills(canvas, horizon - 0.04f, 0.04f, 3.0f, forest);
    stackTerrain({&mountains, &shore}, &sky, lake ? horizon - 0.04f : -1.0f);
    ShapeLayer& trees = newShapes(canvas, rng);
    const PineLook pine{p.pine * 1.5f, p.pine, p.pine, 0.0f, p.snow};
    for (int i = 0; i < perWidth(40.0f, width); ++i) {
        const float x = rng.range(0.0f, width);
        pineTree(trees, rng, {x, shore.heightAt(x) - 0.01f}, rng.range(0.03f, 0.07f), pine);
    }
    if (lake) mirrorLake(canvas, rng, p, horizon - 0.035f);
    cabinBank(canvas, rng, p, lake ? 0.06f : horizon - 0.12f, lake ? 0.1f : 0.12f, light);
}

}  // namespace zenvi::art::easel
