// Pack 6, the coral reef: sunlit water fading to blue depths, rays of light from the surface,
// a sandy floor laced with caustics, corals of many kinds and bright fish.
#include <algorithm>
#include <array>
#include <cmath>
#include <vector>

#include "art/paint_noise.h"
#include "art/props_reef.h"
#include "art/theme_kit.h"
#include "art/themes.h"

namespace zenvi::art::easel {
namespace {

// Paints an underwater scene from back to front: a full backdrop of water and light shafts,
// distant rocks with kelp and small fish, a sandy floor with caustics, corals, and finally fish,
// specks and bubbles. The backdrop and the sand are computed pixel by pixel from noise, while the
// living things are shapes placed by random draws. Two terrains link the parts: kelp is rooted on
// the far rocks and corals on the floor, so each terrain must exist before its growth is added.
// Blending with the palette's water colours makes distant things look farther off.
struct ReefPalette {
    Rgb surface, shallow, deep, ray, sand, sandShade, rock;
    std::array<Rgb, 5> corals;
};

// Seven water and ground colours, then exactly five coral colours; the code picks corals with
// below(5), so both must change together.
constexpr std::array<ReefPalette, 4> kReef{{
    // Clear turquoise shallows.
    {hex(0xb8f4f0), hex(0x38b8d0), hex(0x0a4a8a), hex(0xe8fff8), hex(0xf4e0b0), hex(0xc0a070), hex(0x5a7a8a),
     {hex(0xff6a7a), hex(0xffa040), hex(0xb060d0), hex(0xf0d040), hex(0x40c0a0)}},
    // Deep blue with warm corals.
    {hex(0x90d8f0), hex(0x2a88c8), hex(0x062a6a), hex(0xd0f0ff), hex(0xe8d0a8), hex(0xa88a68), hex(0x4a5a80),
     {hex(0xff5a5a), hex(0xff8ac0), hex(0xffb030), hex(0x8a6ae0), hex(0x30d0c0)}},
    // Green lagoon.
    {hex(0xc8f8d8), hex(0x40b8a8), hex(0x0a4a60), hex(0xf0fff0), hex(0xf0e4b8), hex(0xb8a478), hex(0x5a7a70),
     {hex(0xff7a50), hex(0xe050a0), hex(0xf8e060), hex(0x50a0f0), hex(0xffa0a0)}},
    // Violet twilight water.
    {hex(0xa8d0f8), hex(0x4a78c8), hex(0x1a1a5a), hex(0xe0e8ff), hex(0xd8c8c0), hex(0x9a8898), hex(0x4a4a78),
     {hex(0xff6aa0), hex(0xffa060), hex(0x60e0d0), hex(0xd080ff), hex(0xf8f070)}},
}};

// The open water: light at the top, deep below, with shafts of sunlight from the surface.
class WaterBackdrop : public Layer {
public:
    WaterBackdrop(Frame frame, const ReefPalette& palette, float sunX, std::uint32_t seed)
        : frame_(frame), p_(palette), sunX_(sunX), seed_(seed) {}
    // Claims every row, as the backdrop has to cover the whole picture.
    std::pair<int, int> rows() const override { return {0, frame_.height}; }
    // Writes no members: each pixel follows from its position, the palette, the sun's place and
    // the seed, so rows do not depend on one another.
    void paintRow(Image& image, int y) const override {
        Rgb* row = image.row(y);
        const float wy = frame_.worldY(y);
        const float t = smoothstep(0.0f, 1.0f, wy);
        // The two halves meet without a seam: at height 0.5, t is 0.5, so t * 2 gives pure
        // `shallow`, which is also where the upper blend starts.
        const Rgb base = wy > 0.5f ? mix(p_.shallow, p_.surface, smoothstep(0.5f, 1.05f, wy)) : mix(p_.deep, p_.shallow, t * 2.0f);
        // Makes the shafts fan out from a point at height 1.5 above sunX_, outside the picture.
        // The factor is 2 at height 1, 1 at 0.5 and 0.67 at 0, so the same noise pattern spreads
        // wider as it goes down.
        const float toSource = 1.0f / (1.5f - wy);
        // Light fades with depth: 0.35 at the top, about 0.09 at half height, nothing at the
        // bottom.
        const float rayStrength = 0.35f * wy * wy;
        // Tested once per row, so the ripple noise is worked out only for the top tenth.
        const bool surface = wy > 0.9f;
        for (int x = 0; x < frame_.width; ++x) {
            const float wx = frame_.worldX(x);
            const float ray = smoothstep(0.55f, 0.85f, noise1((wx - sunX_) * toSource * 9.0f, seed_));
            // Broad clouds of light and murk drift through the water, away from the shafts too.
            const float murk = noise2(wx * 2.6f + 4.0f, wy * 3.2f, seed_ + 2u) - 0.5f;
            // Murk scales the water while the shafts are added on top: a murk of 0.2 brightens the
            // base by 6%.
            Rgb c = base * (1.0f + murk * 0.3f) + p_.ray * (ray * rayStrength);
            if (surface) {
                // Sampling faster in height than across stretches the noise into flat, level
                // glints.
                const float ripple = noise2(wx * 18.0f, wy * 60.0f, seed_ + 1u);
                // The second smoothstep starts from 0 at height 0.9, so the ripples fade in with
                // no hard edge at that row.
                c = mix(c, p_.surface * 1.1f, smoothstep(0.55f, 0.8f, ripple) * smoothstep(0.9f, 1.0f, wy) * 0.7f);
            }
            row[x] = c;
        }
    }

private:
    Frame frame_;
    // Held by value, so the layer does not rely on the caller's palette.
    ReefPalette p_;
    float sunX_;
    std::uint32_t seed_;
};

// The sandy floor, rippled and laced with the bright network of caustics.
TerrainLayer& seabed(Canvas& canvas, Rng& rng, const ReefPalette& p, float base) {
    // One draw feeds the floor's outline and ripples, and seeds one and two higher feed the two
    // caustic patterns.
    const std::uint32_t seed = rng.seed();
    const Frame& frame = canvas.frame();
    auto heights = TerrainLayer::sample(frame, [=](float x) { return base + 0.08f * (fbm1(x * 1.5f, seed, 4) - 0.5f); });
    // The four colours are copied out for the lambda below, which captures by value so that it can
    // be called after this function has returned.
    const Rgb sand = p.sand;
    const Rgb shade = p.sandShade;
    const Rgb light = p.ray;
    const Rgb deep = p.deep;
    return canvas.add<TerrainLayer>(frame, std::move(heights), [=](const GroundPoint& g) {
        // Ninety bands to one unit of height, about 0.011 apart, bent by noise so that they do not
        // run dead straight.
        const float ripple = 0.5f + 0.5f * sinTurns(g.y * 90.0f + noise2(g.x * 8.0f, g.y * 8.0f, seed) * 3.0f);
        // The weight of the bright sand runs from 0.35 to 1.0, and the last part of it fades out
        // by a depth of 0.25.
        Rgb c = mix(shade, sand, 0.35f + 0.4f * ripple + 0.25f * (1.0f - clamp01(g.depth * 4.0f)));
        const float n = noise2(g.x * 30.0f, g.y * 55.0f, seed + 1u);
        const float m = noise2(g.x * 30.0f + 7.0f, g.y * 55.0f + 3.0f, seed + 2u);
        // Bright lines appear where either noise passes through 0.5: n = 0.5 gives full light, n =
        // 0.55 none. Crossing lines add up to 2, which the next step scales down to 0.36.
        const float caustic = (1.0f - smoothstep(0.0f, 0.05f, std::fabs(n - 0.5f))) + (1.0f - smoothstep(0.0f, 0.04f, std::fabs(m - 0.5f)));
        c = c + light * (caustic * 0.18f);
        // Far sand fades into the blue.
        return mix(c, deep, 0.35f * clamp01(g.y / std::max(g.ridge, 0.05f)) * (1.0f - clamp01(g.depth * 3.0f)));
    });
}

void coralAt(ShapeLayer& layer, Rng& rng, const ReefPalette& p, Point base, float size) {
    const Rgb a = p.corals[static_cast<std::size_t>(rng.below(5))];
    // Drawn even when the chosen kind does not use it, so picking a coral takes the same number of
    // draws up to the switch.
    const Rgb b = p.corals[static_cast<std::size_t>(rng.below(5))];
    // Five equally likely kinds, with the value 4 falling to seaweed.
    switch (rng.below(5)) {
        case 0: branchCoral(layer, rng, base, size, a, a * 0.6f); break;
        case 1: fanCoral(layer, rng, base, size, a); break;
        case 2: brainCoral(layer, rng, base, size * 0.4f, a); break;
        case 3: tubeSponges(layer, rng, base, size * 0.8f, b); break;
        default:
            // Four strands side by side, 0.08 of `size` apart, each with its own length.
            for (int i = 0; i < 4; ++i) seaweed(layer, rng, {base.x + size * 0.08f * static_cast<float>(i), base.y}, size * rng.range(0.9f, 1.6f), hex(0x3a9a5a));
            break;
    }
}

void schoolOfFish(ShapeLayer& layer, Rng& rng, Point centre, Rgb colour, bool right) {
    for (int i = 0; i < 12 + rng.below(10); ++i) {
        const Point at{centre.x + rng.range(-0.12f, 0.12f), centre.y + rng.range(-0.05f, 0.05f)};
        // The whole school shares one direction, chosen by the caller.
        fish(layer, at, 0.018f, {colour, colour * 0.8f, colour, 0, right});
    }
}

// Rocks far off in the blue with a kelp forest and schools of small fish before them.
TerrainLayer& distantReef(Canvas& canvas, Rng& rng, const ReefPalette& p) {
    const float width = canvas.frame().aspect();
    // The rock is already blended about halfway into the water colours before the haze of 0.35 is
    // applied.
    RangeLook rocks{mix(p.rock, p.shallow, 0.55f), mix(p.rock, p.deep, 0.5f), p.shallow, 0.35f, 0.0f, 1.0f};
    rocks.seed = rng.seed();
    rocks.texture = 0.15f;
    auto& far = rollingHills(canvas, rng.range(0.3f, 0.38f), 0.15f, 2.2f, rocks);
    // This layer is added before the seabed, so the sand is painted over whatever reaches down
    // that far.
    ShapeLayer& distant = newShapes(canvas, rng);
    const Rgb kelp = mix(hex(0x2a7a5a), p.shallow, 0.55f);
    for (int i = 0; i < perWidth(12.0f, width); ++i) {
        const float x = rng.range(0.0f, width);
        // Rooted 0.05 below the rock line, so the strands rise from within the rocks.
        seaweed(distant, rng, {x, far.heightAt(x) - 0.05f}, rng.range(0.15f, 0.4f), kelp);
    }
    for (int i = 0; i < perWidth(1.5f, width); ++i) {
        const Point at{rng.range(0.15f, 0.85f) * width, rng.range(0.5f, 0.85f)};
        const bool right = rng.chance(0.5f);
        schoolOfFish(distant, rng, at, mix(p.deep, p.shallow, 0.5f), right);
    }
    return far;
}

// Corals of every kind along the floor, bigger towards us, and a starfish on the sand.
void corals(Canvas& canvas, Rng& rng, const ReefPalette& p, const TerrainLayer& floor) {
    ShapeLayer& reef = newShapes(canvas, rng);
    const float width = canvas.frame().aspect();
    for (int i = 0; i < perWidth(6.0f, width) + rng.below(4); ++i) {
        const float x = rng.range(0.0f, width);
        // This first group stays within 0.04 of the floor's ridge and is painted before the
        // larger, nearer corals.
        const float y = floor.heightAt(x) - rng.range(0.0f, 0.04f);
        coralAt(reef, rng, p, {x, y}, rng.range(0.06f, 0.1f));
    }
    const int near = perWidth(8.0f, width);
    for (int i = 0; i < near; ++i) {
        const float x = spread(rng, i, near, width, 0.4f);
        const float y = rng.range(0.0f, floor.heightAt(x) - 0.06f);
        // Size falls with height: 0.27 at the bottom edge, 0.195 at 0.125, 0.12 at 0.25.
        coralAt(reef, rng, p, {x, y}, 0.12f + 0.15f * (1.0f - y / 0.25f));
    }
    const Point starAt{rng.range(0.1f, width - 0.1f), rng.range(0.03f, 0.1f)};
    const Rgb starColour = p.corals[static_cast<std::size_t>(rng.below(5))];
    starfish(reef, rng, starAt, 0.035f, starColour);
}

// Bright fish, drifting specks that catch the light, and columns of bubbles.
void swimmers(Canvas& canvas, Rng& rng, const ReefPalette& p) {
    ShapeLayer& water = newShapes(canvas, rng);
    const float width = canvas.frame().aspect();
    const int fishes = perWidth(5.0f, width) + rng.below(4);
    for (int i = 0; i < fishes; ++i) {
        const Rgb body = p.corals[static_cast<std::size_t>(rng.below(5))];
        const bool clown = rng.chance(0.35f);
        // A clownfish has a fixed pattern number of 3 and skips the below(3) draw, so the two
        // kinds of fish use up different amounts of the random sequence.
        const FishLook look{clown ? hex(0xff7a20) : body, clown ? hex(0xffb070) : body * 1.25f,
                            clown ? hex(0xffffff) : body * 0.5f, clown ? 3 : rng.below(3), rng.chance(0.5f)};
        const float y = rng.range(0.3f, 0.85f);
        // Spread evenly with some jitter, so fish do not bunch up on one side.
        const float x = spread(rng, i, fishes, width);
        fish(water, {x, y}, rng.range(0.06f, 0.12f), look);
    }
    for (int i = 0; i < perWidth(140.0f, width); ++i) {
        const Point at{rng.range(0.0f, width), rng.range(0.1f, 1.0f)};
        const float r = rng.range(0.0015f, 0.004f);
        water.disc(at, r, Fill::solid(p.ray).withAlpha(rng.range(0.15f, 0.45f)).withSoft(0.002f));
    }
    // One to three columns of bubbles to a square of water, so the open water of a wide picture has
    // as many landmarks.
    const int columns = perWidth(static_cast<float>(1 + rng.below(3)), width);
    for (int i = 0; i < columns; ++i) {
        const Point from{rng.range(0.1f, width - 0.1f), rng.range(0.2f, 0.4f)};
        const float rise = rng.range(0.3f, 0.5f);
        bubbles(water, rng, from, rise, 0.01f);
    }
}

}  // namespace

// The backdrop has to be the first layer, since it overwrites every pixel. The seabed follows the
// distant reef to stand in front of it, and corals need the finished floor for its heights.
void paintCoralReef(Canvas& canvas, Rng& rng, int variant) {
    const ReefPalette& p = pickPalette<ReefPalette>(kReef, variant);
    const float sunX = rng.range(0.2f, 0.8f) * canvas.frame().aspect();
    canvas.add<WaterBackdrop>(canvas.frame(), p, sunX, rng.seed());
    auto& far = distantReef(canvas, rng, p);
    auto& floor = seabed(canvas, rng, p, rng.range(0.2f, 0.26f));
    // No sky is passed here, because the backdrop is a layer type of its own, not a SkyLayer.
    stackTerrain({&far, &floor});
    corals(canvas, rng, p, floor);
    swimmers(canvas, rng, p);
}

}  // namespace zenvi::art::easel
