// Pack 5, the desert: dunes with crisp crests in light and shadow, red mesas on the horizon, cacti,
// rocks and now and then a caravan or pyramids far away.
#include <array>
#include <cmath>

#include "art/paint_noise.h"
#include "art/props_desert.h"
#include "art/props_flowers.h"
#include "art/theme_kit.h"
#include "art/themes.h"

namespace zenvi::art::easel {
namespace {

// Builds a desert picture from back to front: sky, a line of stepped rock, three ranks of sand,
// then props. paintDesert passes one random stream and one side of light down through the helpers.
// The terrain builders add layers to the canvas and return references, and the prop passes ask
// those layers for their height at x, so the terrain has to exist first. Since the stream is
// shared, adding, dropping or reordering a draw changes what is drawn after it.
struct DesertPalette {
    SkyColours sky;
    Rgb mesaLit, mesaShade, duneLit, duneShade, nearLit, nearShade, cactus;
};

// Entries are filled by position: seven sky colours in the inner braces, then seven from mesaLit
// to cactus. All are Rgb, so two swapped colours still compile.
constexpr std::array<DesertPalette, 4> kDesert{{
    // Blazing noon.
    {{hex(0x2f78c8), hex(0x7ab4e4), hex(0xf4e6c8), hex(0xfff0c0), hex(0xfffbe8), hex(0xffffff), hex(0xe0d0c0)},
     hex(0xd8784a), hex(0x8a3f36), hex(0xf6c88a), hex(0xc0804e), hex(0xf8d49a), hex(0xb87848), hex(0x4a7a3a)},
    // Sunset fire.
    {{hex(0x3a2f78), hex(0xc05a78), hex(0xffb070), hex(0xff9050), hex(0xfff0b0), hex(0xffc8a0), hex(0xa8587a)},
     hex(0xb8504a), hex(0x5a2440), hex(0xf0a070), hex(0x8a4050), hex(0xf8b070), hex(0x8a4448), hex(0x3a5a3a)},
    // Soft morning.
    {{hex(0x5a8ed0), hex(0xa8c8e8), hex(0xfbe8d8), hex(0xffe0b8), hex(0xffffff), hex(0xffffff), hex(0xd8d0d8)},
     hex(0xd89070), hex(0x946058), hex(0xf4d0a8), hex(0xc89878), hex(0xf8dcb0), hex(0xc09070), hex(0x5a8a4a)},
    // Dusk in violet.
    {{hex(0x241c58), hex(0x6a4a98), hex(0xe89a8a), hex(0xf8a080), hex(0xffe0c0), hex(0xe0a0b0), hex(0x7a5a90)},
     hex(0x9a5068), hex(0x4a2850), hex(0xd89090), hex(0x6a4068), hex(0xe8a088), hex(0x6a4060), hex(0x2a4a3a)},
}};

TerrainLayer& mesas(Canvas& canvas, Rng& rng, const DesertPalette& p, float base, float light) {
    RangeLook rock{p.mesaLit, p.mesaShade, p.sky.horizon, 0.2f, 0.25f, light};
    rock.seed = rng.seed();
    rock.strata = 0.1f;
    rock.strataSpacing = 0.012f;
    rock.texture = 0.12f;
    const std::uint32_t seed = rock.seed;
    const float height = rng.range(0.08f, 0.16f);
    return rangeAlong(
        canvas,
        [=](float x) {
            // Flat tops and steep walls: a sharp step of slow noise.
            const float n = fbm1(x * 3.0f, seed, 3);
            // Noise below 0.48 stays at ground level, 0.55 gives a full step of 1, and 0.7 adds
            // the upper terrace for 1.5. With a height of 0.1 those tops stand 0.1 and 0.15 above
            // base.
            const float step = smoothstep(0.48f, 0.53f, n) + smoothstep(0.6f, 0.64f, n) * 0.5f;
            return base + height * step + 0.004f * noise1(x * 60.0f, seed);
        },
        rock);
}

TerrainLayer& dunes(Canvas& canvas, Rng& rng, Rgb lit, Rgb shade, Rgb haze, float hazeAmount, float base, float height,
                    float light) {
    RangeLook sand{lit, shade, haze, hazeAmount, 0.0f, light};
    sand.seed = rng.seed();
    sand.texture = 0.05f;
    // Haze mutes the banding: hazeAmount 0.3 gives 0.058, while the clear front dunes get the full
    // 0.07.
    sand.strata = 0.03f + 0.04f * (1.0f - hazeAmount);
    sand.strataSpacing = 0.006f;
    sand.rimLight = 0.2f;
    sand.faceFade = 0.2f;
    const std::uint32_t seed = sand.seed;
    const float waves = rng.range(1.2f, 2.2f);
    return rangeAlong(
        canvas,
        [=](float x) {
            // Squaring keeps the crests and flattens the hollows between them: at r = 0.5 the sand
            // reaches a quarter of its height, at r = 1 all of it.
            const float r = ridged1(x * waves + 0.3f, seed, 2);
            return base + height * r * r;
        },
        sand);
}

// Far off on the dunes: pyramids, a caravan of camels, or nothing but sand.
void distantSights(Canvas& canvas, Rng& rng, const DesertPalette& p, const TerrainLayer& back, const TerrainLayer& middle,
                   int variant, float light) {
    ShapeLayer& distance = newShapes(canvas, rng);
    const float width = canvas.frame().aspect();
    if (variant % 4 == 2) {
        const float x = rng.range(0.2f, 0.7f) * width;
        for (int i = 0; i < 3; ++i) {
            // The offset grows with i, so the first pyramid stands exactly at x, though its draw
            // is still spent. The sizes fall from 0.12 through 0.095 to 0.07.
            const float px = x + static_cast<float>(i) * rng.range(0.08f, 0.12f);
            pyramid(distance, {px, back.heightAt(px) - 0.01f}, 0.12f - 0.025f * static_cast<float>(i), p.mesaLit * 1.15f,
                    p.mesaShade * 1.1f, light);
        }
    } else if (variant % 4 == 1) {
        const float x = rng.range(0.15f, 0.6f) * width;
        // The bound is drawn afresh at every check, so moving it out of the loop would shift the
        // stream for everything painted later.
        for (int i = 0; i < 4 + rng.below(3); ++i) {
            const float cx = x + static_cast<float>(i) * 0.04f;
            camel(distance, {cx, middle.heightAt(cx) - 0.003f}, 0.035f, p.duneShade * 0.45f);
        }
    }
    for (int i = 0; i < perWidth(4.0f, width); ++i) {
        const float x = rng.range(0.0f, width);
        const Point at{x, middle.heightAt(x) - rng.range(0.005f, 0.03f)};
        const float h = rng.range(0.04f, 0.07f);
        saguaro(distance, rng, at, h, p.cactus * 0.85f);
    }
}

// Dry tufts, pebbles and little cacti over the sand, and tall cacti and rocks close by.
void nearDesert(Canvas& canvas, Rng& rng, const DesertPalette& p, const TerrainLayer& middle, const TerrainLayer& front) {
    ShapeLayer& near = newShapes(canvas, rng);
    const float width = canvas.frame().aspect();
    const Rgb dry = mix(p.nearShade, hex(0x6a5030), 0.5f);
    scatter(rng, middle, width, perWidth(30.0f, width), [&](Point at, float nearness) {
        // The square keeps distant things tiny: nearness 0.5 gives 0.0225, nearness 1 gives 0.06.
        const float size = 0.01f + 0.05f * nearness * nearness;
        // The second chance applies to the 55% left over, so boulders and barrel cacti get about
        // 27.5% each.
        if (rng.chance(0.45f)) {
            grassTuft(near, rng, at, size, dry * 0.8f, dry * 1.3f);
        } else if (rng.chance(0.5f)) {
            boulder(near, rng, at, size * 0.35f, mix(p.mesaLit, p.mesaShade, 0.5f));
        } else {
            barrelCactus(near, rng, at, size * 0.5f, p.cactus);
        }
    });
    // Fixed before the loop because spread needs the same total for every index.
    const int cacti = perWidth(2.5f, width) + rng.below(2);
    for (int i = 0; i < cacti; ++i) {
        const float x = spread(rng, i, cacti, width);
        const float h = rng.range(0.1f, 0.3f);
        // The foot sits below the crest, but no lower than 0.02, so a deep hollow cannot push it
        // under the bottom edge.
        saguaro(near, rng, {x, std::max(front.heightAt(x) - rng.range(0.02f, 0.1f), 0.02f)}, h, p.cactus);
    }
    for (int i = 0; i < 3 + rng.below(4); ++i) {
        const float x = rng.range(0.0f, width);
        const Point at{x, std::max(front.heightAt(x) - rng.range(0.02f, 0.12f), 0.0f)};
        const float size = rng.range(0.015f, 0.045f);
        boulder(near, rng, at, size, mix(p.mesaLit, p.mesaShade, 0.4f));
    }
}

}  // namespace

void paintDesert(Canvas& canvas, Rng& rng, int variant) {
    const DesertPalette& p = pickPalette<DesertPalette>(kDesert, variant);
    const float width = canvas.frame().aspect();
    const float horizon = rng.range(0.4f, 0.48f);
    const Point sun{rng.range(0.15f, 0.85f) * width, rng.range(horizon + 0.08f, 0.75f)};
    // Positive when the sun is in the left half. Every terrain layer and the pyramids take this
    // one sign, which keeps their lit sides in agreement.
    const float light = sun.x < width * 0.5f ? 1.0f : -1.0f;
    const float sunRadius = rng.range(0.05f, 0.08f);
    const int clouds = rng.below(3);
    SkyLayer& sky = daySky(canvas, rng, p.sky, horizon, sun, sunRadius, clouds);
    // These references are read again after more layers have been added, so the canvas must keep
    // its layers where they are.
    auto& far = mesas(canvas, rng, p, horizon - 0.01f, light);
    auto& back = dunes(canvas, rng, p.duneLit, p.duneShade, p.sky.horizon, 0.3f, horizon - 0.06f, 0.1f, light);
    auto& middle = dunes(canvas, rng, p.duneLit, p.duneShade, p.sky.horizon, 0.1f, horizon - 0.2f, 0.16f, light);
    auto& front = dunes(canvas, rng, p.nearLit, p.nearShade, p.sky.horizon, 0.0f, 0.02f, 0.16f, light);
    stackTerrain({&far, &back, &middle, &front}, &sky);
    distantSights(canvas, rng, p, back, middle, variant, light);
    nearDesert(canvas, rng, p, middle, front);
}

}  // namespace zenvi::art::easel
