// Pack 7, space: a ringed planet and its moons over the rocky ground of a small world, in front
// of glowing nebulae and stars.
#include <array>
#include <cmath>
#include <memory>

#include "art/paint_field.h"
#include "art/paint_noise.h"
#include "art/paint_props.h"
#include "art/theme_kit.h"
#include "art/themes.h"

namespace zenvi::art::easel {
namespace {

// Paints the scene from the deepest layer forward: gas, stars, planet, then two bands of ground
// with craters and crystals on the nearer one. A single light direction, drawn once in paintSpace,
// goes to both the planet and the terrain so that their lit sides match. The planet needs two
// shape layers made one after the other, because half of its ring passes behind it and half in
// front. Things standing on the ground ask the terrain for its height, so the terrain has to exist
// before them.
struct SpacePalette {
    Rgb void_, nebulaA, nebulaB, planet, planetBand, ring, ground, groundShade, crystal;
};

// Rows fill SpacePalette by position, so the order of its fields must not change without these.
constexpr std::array<SpacePalette, 4> kSpace{{
    {hex(0x05061a), hex(0x6a2a9a), hex(0x1a5aa8), hex(0xe8b078), hex(0xa85a3a), hex(0xe8d8b8), hex(0x7a6a8a), hex(0x2a2440), hex(0x60f0e0)},
    {hex(0x02101a), hex(0x1a8a8a), hex(0x8a2a6a), hex(0x80b8e8), hex(0x3a68b0), hex(0xd0e8ff), hex(0x8a7a6a), hex(0x3a2a2a), hex(0xff80c0)},
    {hex(0x0a0414), hex(0xb0305a), hex(0xe0803a), hex(0xc8d8a0), hex(0x6a8a50), hex(0xf0e0c0), hex(0x6a5a5a), hex(0x281c24), hex(0x80ff90)},
    {hex(0x040818), hex(0x3a3ab0), hex(0x2aa0c0), hex(0xf0c8d8), hex(0xb06a90), hex(0xffe8f0), hex(0x5a6a8a), hex(0x1c2238), hex(0xffd060)},
}};

// Deep space with two colours of glowing gas drifting across it.
class NebulaLayer : public Layer {
public:
    // Both gases are noise fields that depend on one seed. The second has other scales, a shifted
    // x and its own seed offset, so that the two clouds do not lie on top of each other. The seed
    // is captured by value and the palette is kept as a copy, so the layer does not lean on the
    // constructor's arguments later.
    NebulaLayer(Frame frame, const SpacePalette& p, std::uint32_t seed)
        : frame_(frame),
          p_(p),
          gasA_(frame, 2, 0.0f, 1.0f, [seed](float x, float y) { return fbm2(x * 2.2f, y * 2.2f, seed, 5); }),
          gasB_(frame, 2, 0.0f, 1.0f, [seed](float x, float y) { return fbm2(x * 3.1f + 5.0f, y * 2.6f, seed + 9u, 5); }) {}
    // This is the backdrop, so it claims the full height of the frame.
    std::pair<int, int> rows() const override { return {0, frame_.height}; }
    void paintRow(Image& image, int y) const override {
        Rgb* row = image.row(y);
        const float wy = frame_.worldY(y);
        // A faint airglow rises over the small world's horizon and fades upwards, so even a bare
        // patch of stars has a way up.
        const float above = (wy - 0.15f) / 0.32f;
        // The void brightens from 0.7 at the bottom to 1.3 at the top. The airglow is strongest at
        // height 0.15, where its weight is 0.3; it halves to 0.15 at height 0.47 and is down to
        // 0.06 at 0.79.
        const Rgb base = p_.void_ * (0.7f + 0.6f * wy) + mix(p_.nebulaB, p_.nebulaA, 0.3f) * (0.3f / (1.0f + above * above));
        for (int x = 0; x < frame_.width; ++x) {
            // The gas reaches over most of the sky, thin where it is not glowing: a field of bare stars
            // looks the same every way up.
            const float rawA = gasA_.at(x, y);
            const float a = smoothstep(0.38f, 0.8f, rawA);
            const float b = smoothstep(0.42f, 0.85f, gasB_.at(x, y));
            // The small share of rawA tints the sky even where the threshold gives nothing: at
            // rawA = 0.3, a is 0 but 0.036 of the first colour remains.
            row[x] = base + p_.nebulaA * (a * 0.75f + rawA * 0.12f) + p_.nebulaB * (b * 0.6f);
        }
    }

private:
    Frame frame_;
    SpacePalette p_;
    CoarseField gasA_;
    CoarseField gasB_;
};

// Half of a tilted ring round `c`: the far half (behind the planet) or the near half.
void ringHalf(ShapeLayer& layer, Point c, float r, float tilt, bool nearHalf, const Fill& fill) {
    // Angles are in turns. From 0 to 0.5 the sine is positive and the arc passes above the centre,
    // which reads as the far side; from 0.5 to 1 it passes below, as the near side. Both halves
    // end at 1.72 r left and right of the centre, so they join up there.
    std::vector<Point> arc;
    for (int i = 0; i <= 12; ++i) {
        const float a = (nearHalf ? 0.5f : 0.0f) + static_cast<float>(i) / 12.0f * 0.5f;
        arc.push_back({c.x + cosTurns(a) * r * 1.72f, c.y + sinTurns(a) * r * 1.72f * tilt});
    }
    // The band thins as the ring is seen flatter, but the second term keeps it visible. For r =
    // 0.2 and tilt = 0.25 it is 0.011 + 0.01 = 0.021.
    const float thick = r * 0.22f * tilt + r * 0.05f;
    layer.stroke(arc, thick, thick, fill);
}

// A banded planet lit from one side, with its ring behind and in front of it.
void planet(ShapeLayer& back, ShapeLayer& front, Rng& rng, const SpacePalette& p, Point c, float r, float light) {
    // Tilt and fill are settled once and used for both halves, since a different value for either
    // would break the ring where they meet.
    const float tilt = rng.range(0.18f, 0.32f);
    const Fill ringFill = Fill::vertical(p.ring, p.ring * 0.6f).withAlpha(0.75f).withGrain(0.2f, r * 0.015f);
    const bool ringed = rng.chance(0.7f);
    if (ringed) ringHalf(back, c, r, tilt, false, ringFill);
    back.glow(c, r * 1.6f, p.planet * 0.5f, 0.5f);
    back.disc(c, r, Fill::vertical(p.planet, p.planet * 0.75f));
    const int bands = 5 + rng.below(4);
    for (int i = 0; i < bands; ++i) {
        const float y = c.y + r * rng.range(-0.85f, 0.85f);
        // This is half the width of the disc at the band's height, so the band ends at the
        // planet's edge: with r = 0.2, a band 0.12 off centre reaches 0.16 each way.
        const float half = std::sqrt(std::max(r * r - (y - c.y) * (y - c.y), 0.0f));
        const float thick = r * rng.range(0.03f, 0.1f);
        back.box({c.x - half, y - thick}, {c.x + half, y + thick}, thick,
                 Fill::solid(mix(p.planetBand, p.planet, rng.unit() * 0.6f)).withAlpha(0.6f).withSoft(thick * 0.6f));
    }
    // The shading goes over the bands: bright towards the light, dark at the far rim.
    Fill shading = Fill::solid({0.8f, 0.8f, 0.8f}).withShade(0.9f).litFromRight(light < 0.0f).withRim(0.5f, r * 0.35f);
    // Multiplying darkens what is already there instead of painting over it, so the bands stay
    // visible under the shading.
    shading.multiply = true;
    back.disc(c, r, shading);
    if (ringed) ringHalf(front, c, r, tilt, true, ringFill);
}

void crater(ShapeLayer& layer, Point c, float size, const SpacePalette& p) {
    // The pale ellipse is larger and sits slightly higher than the dark bowl drawn over it, so a
    // lit rim is left showing around the far side.
    layer.ellipse({c.x, c.y + size * 0.04f}, size * 1.08f, size * 0.32f, Fill::vertical(p.ground * 1.25f, p.ground).withSoft(size * 0.05f));
    layer.ellipse(c, size, size * 0.26f, Fill::vertical(p.groundShade, p.ground * 0.8f).withShade(-0.4f));
}

// Lays a soft glow first and then four leaning shards that share one base point.
void crystals(ShapeLayer& layer, Rng& rng, Point base, float size, Rgb colour) {
    layer.glow({base.x, base.y + size * 0.5f}, size * 2.0f, colour * 0.6f, 0.6f);
    for (int i = 0; i < 4; ++i) {
        const float lean = rng.range(-0.35f, 0.35f);
        const float h = size * rng.range(0.6f, 1.2f);
        const float w = size * 0.15f;
        const Point top{base.x + lean * h, base.y + h};
        // Five corners give a shaft that narrows to shoulders 1.5 w below the tip. That is 0.225
        // of `size`, while the shortest shard is 0.6 of it, so the shoulders stay above the base.
        layer.polygon({{base.x - w, base.y}, {base.x + w, base.y}, {top.x + w * 0.6f, top.y - w * 1.5f}, top, {top.x - w * 0.6f, top.y - w * 1.5f}},
                      Fill::vertical(colour * 1.3f, colour * 0.6f).withShade(0.6f));
    }
}

}  // namespace

void paintSpace(Canvas& canvas, Rng& rng, int variant) {
    const SpacePalette& p = pickPalette<SpacePalette>(kSpace, variant);
    const float width = canvas.frame().aspect();
    canvas.add<NebulaLayer>(canvas.frame(), p, rng.seed());
    ShapeLayer& stars = newShapes(canvas, rng);
    // The number of stars grows with the width to keep the density even: a width of 1.5 gives 390.
    starField(stars, rng, {0.0f, 0.1f}, {width, 1.0f}, static_cast<int>(260 * width), {1.0f, 1.0f, 1.0f});
    for (int i = 0; i < 5; ++i) {
        const Point at{rng.range(0.0f, width), rng.range(0.3f, 1.0f)};
        const float r = rng.range(0.015f, 0.03f);
        stars.capsule({at.x - r, at.y}, {at.x + r, at.y}, 0.0015f, 0.0015f, Fill::solid({1.0f, 1.0f, 1.0f}).withSoft(0.002f));
        stars.capsule({at.x, at.y - r}, {at.x, at.y + r}, 0.0015f, 0.0015f, Fill::solid({1.0f, 1.0f, 1.0f}).withSoft(0.002f));
        stars.glow(at, r * 0.8f, {0.8f, 0.9f, 1.0f}, 0.7f);
    }
    const float light = rng.chance(0.5f) ? 1.0f : -1.0f;
    // The order of these two layers is what puts the near half of the ring over the planet. The
    // moons go on `front` as well, so one that meets the planet passes before it.
    ShapeLayer& back = newShapes(canvas, rng);
    ShapeLayer& front = newShapes(canvas, rng);
    const Point centre{rng.range(0.3f, 0.7f) * width, rng.range(0.55f, 0.68f)};
    planet(back, front, rng, p, centre, rng.range(0.14f, 0.2f), light);
    for (int i = 0; i < 1 + rng.below(3); ++i) {
        const Point at{rng.range(0.08f, width - 0.08f), rng.range(0.75f, 0.93f)};
        const float r = rng.range(0.015f, 0.04f);
        front.disc(at, r, Fill::vertical(mix(p.ring, p.nebulaB, 0.3f), p.groundShade).withShade(0.9f).withGrain(0.25f, r * 0.3f));
    }
    RangeLook rock{p.ground, p.groundShade, p.void_, 0.0f, 0.0f, light};
    rock.seed = rng.seed();
    rock.texture = 0.25f;
    rock.rimLight = 0.35f;
    const float farBase = rng.range(0.18f, 0.24f);
    const float farTall = rng.range(0.06f, 0.12f);
    const float farPeaks = rng.range(2.0f, 4.0f);
    auto& far = mountainRange(canvas, farBase, farTall, farPeaks, rock);
    // The nearer ground reuses the look with a new seed and a lit colour 1.2 times as bright,
    // which sets it off from the range behind.
    rock.seed = rng.seed();
    rock.lit = p.ground * 1.2f;
    auto& ground = rollingHills(canvas, rng.range(0.08f, 0.14f), 0.06f, 1.4f, rock);
    stackTerrain({&far, &ground});
    ShapeLayer& surface = newShapes(canvas, rng);
    for (int i = 0; i < 5 + rng.below(4); ++i) {
        const float x = rng.range(0.0f, width);
        const float y = rng.range(0.01f, ground.heightAt(x) - 0.03f);
        // Ground that is too low leaves no room between the bottom and 0.03 under its outline, so
        // that crater is dropped.
        if (y < 0.01f) continue;
        // Craters lower in the picture are nearer and so larger: 0.05 at y = 0.1 and 0.077 at y =
        // 0.01.
        crater(surface, {x, y}, 0.02f + 0.06f * (1.0f - y / 0.2f), p);
    }
    const int clusters = 1 + rng.below(3);
    for (int i = 0; i < clusters; ++i) {
        const float x = spread(rng, i, clusters, width);
        // The base sits on the face of the ground below its outline, and the floor of 0 keeps it
        // inside the picture where the ground is low.
        const Point at{x, std::max(ground.heightAt(x) - rng.range(0.02f, 0.08f), 0.0f)};
        const float size = rng.range(0.04f, 0.08f);
        crystals(surface, rng, at, size, p.crystal);
    }
}

}  // namespace zenvi::art::easel
