// The shared props of the pictures, each drawn from a handful of anti-aliased shapes.
#include "art/paint_props.h"

#include <algorithm>
#include <vector>

namespace zenvi::art::easel {

// Builds each prop by adding simple shapes to the caller's layer from back to front, so a later
// shape covers an earlier one and the order of calls matters. Sizes are fractions of the prop's
// width, height or radius, which lets one recipe serve near and far copies. Variation comes from
// the shared rng: adding, dropping or reordering a draw changes that prop and whatever is drawn
// from the same rng afterwards.
void puffyCloud(ShapeLayer& layer, Rng& rng, Point base, float width, Rgb lit, Rgb shadow, float alpha) {
    const int puffs = 4 + rng.below(4);
    const float top = base.y + width * 0.42f;
    const Fill body = Fill::vertical(lit, shadow).over(base.y, top).withAlpha(alpha);
    for (int i = 0; i < puffs; ++i) {
        // With 4 puffs t is 0.125, 0.375, 0.625 and 0.875, which puts the centres at -0.3, -0.1,
        // 0.1 and 0.3 widths from the base point.
        const float t = (static_cast<float>(i) + 0.5f) / static_cast<float>(puffs);
        // Puffs are biggest in the middle, so the heap is higher there than at its ends.
        const float hump = 1.0f - (2.0f * t - 1.0f) * (2.0f * t - 1.0f);
        const float r = width * (0.09f + 0.13f * hump) * rng.range(0.8f, 1.15f);
        const Point c{base.x + (t - 0.5f) * width * 0.8f, base.y + r * rng.range(0.55f, 0.95f)};
        // The shade goes on a copy; the box below takes the plain body.
        Fill puff = body;
        layer.disc(c, r, puff.withShade(0.12f));
    }
    // Bridges the gaps between the puffs along the base line.
    layer.box({base.x - width * 0.45f, base.y - width * 0.015f}, {base.x + width * 0.45f, base.y + width * 0.08f},
              width * 0.05f, body);
}

void pineTree(ShapeLayer& layer, Rng& rng, Point base, float height, const PineLook& look) {
    const float trunkHeight = height * 0.14f;
    const float halfWidth = height * rng.range(0.2f, 0.27f);
    // Reaches 1.3 trunk heights up, behind the lowest tier, which starts at 1.0, so no gap shows
    // between them.
    layer.box({base.x - height * 0.025f, base.y}, {base.x + height * 0.025f, base.y + trunkHeight * 1.3f}, 0.0f,
              Fill::solid(look.trunk));
    const int tiers = 3 + (height > 0.12f ? 1 : 0);
    for (int i = 0; i < tiers; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(tiers);
        // Tiers overlap: with three, in parts of the height above the trunk, the first spans 0 to
        // 0.48 and the second starts at 0.26.
        const float low = base.y + trunkHeight + (height - trunkHeight) * t * 0.78f;
        const float high = low + (height - trunkHeight) * (0.48f - 0.08f * t);
        const float half = halfWidth * (1.0f - t * 0.62f);
        const float apex = base.x + height * 0.01f * (rng.unit() - 0.5f);
        const Fill tier = Fill::vertical(look.light, look.dark).withShade(0.35f);
        layer.polygon({{base.x - half, low}, {base.x + half, low - half * 0.12f}, {apex, high}}, tier);
        if (look.snow > 0.0f) {
            // The same fraction scales the cap's height and half width, so the snow follows the
            // tier's slope. Snow of 1 covers the top 0.7 of a tier, 0.5 covers 0.525.
            const float cap = 0.35f + 0.35f * look.snow;
            const float capLow = high - (high - low) * cap;
            const float capHalf = half * cap;
            layer.polygon({{apex - capHalf, capLow}, {apex + capHalf * 0.7f, capLow + (high - low) * 0.08f}, {apex, high}},
                          Fill::vertical(look.snowColour, look.snowColour * 0.82f).withShade(0.3f));
        }
    }
}

void leafTree(ShapeLayer& layer, Rng& rng, Point base, float height, const LeafTreeLook& look) {
    const float crownY = base.y + height * 0.62f;
    const float crownR = height * rng.range(0.3f, 0.38f);
    const Fill bark = Fill::vertical(look.trunk * 1.15f, look.trunk * 0.75f).withShade(0.4f);
    // The trunk ends at the crown's centre, where the puffs added later hide its tip.
    layer.capsule(base, {base.x + height * 0.02f, crownY}, height * 0.05f, height * 0.025f, bark);
    layer.capsule({base.x, crownY - height * 0.12f}, {base.x - crownR * 0.6f, crownY + crownR * 0.1f}, height * 0.02f,
                  height * 0.01f, bark);
    // Darker puffs at the back, lighter ones at the front and top: the crown reads as round.
    const int puffs = 6 + rng.below(4);
    for (int i = 0; i < puffs; ++i) {
        // Dividing by puffs - 1 makes the last puff reach t = 1, so the front one gets the full
        // light colour while the first gets only 0.35 of it.
        const float t = static_cast<float>(i) / static_cast<float>(puffs - 1);
        const float angle = rng.unit();
        const float spread = crownR * rng.range(0.35f, 0.7f);
        const Point c{base.x + cosTurns(angle) * spread, crownY + sinTurns(angle) * spread * 0.75f + t * crownR * 0.15f};
        const Rgb front = mix(look.dark, look.light, 0.35f + 0.65f * t);
        const float radius = crownR * rng.range(0.42f, 0.6f);
        // Each puff draws its own leaf seed, so the clumps differ from puff to puff.
        const std::uint32_t leaves = rng.seed();
        layer.disc(c, radius, Fill::vertical(front, mix(look.dark, front, 0.4f)).withShade(0.3f).withFoliage(height * 0.07f, leaves));
    }
}

void house(ShapeLayer& layer, Rng& rng, Point base, float width, float height, const HouseLook& look) {
    const float half = width * 0.5f;
    const float wallTop = base.y + height * 0.58f;
    const float roofTop = base.y + height;
    if (look.chimney) {
        // This draw happens only with a chimney, so the flag also shifts the door position drawn
        // below. The roof comes later and hides the chimney's foot.
        const float cx = base.x + half * rng.range(0.25f, 0.55f);
        layer.box({cx - width * 0.06f, wallTop}, {cx + width * 0.06f, roofTop - height * 0.05f}, 0.0f,
                  Fill::vertical(look.wall * 0.8f, look.wall * 0.6f));
    }
    layer.box({base.x - half, base.y}, {base.x + half, wallTop}, 0.0f,
              Fill::vertical(look.wall, look.wall * 0.78f).withShade(0.25f).withGrain(0.06f, width * 0.08f));
    const float eave = width * 0.08f;
    layer.polygon({{base.x - half - eave, wallTop - height * 0.02f},
                   {base.x + half + eave, wallTop - height * 0.02f},
                   {base.x + half * 0.1f, roofTop}, {base.x - half * 0.1f, roofTop}},
                  Fill::vertical(look.roof * 1.1f, look.roof * 0.75f).withShade(0.3f));
    if (look.snow > 0.0f) {
        const float lip = height * 0.06f * look.snow;
        // The lower edge lies 0.07 of the height above the roof's, leaving a strip of roof visible
        // under the snow.
        layer.polygon({{base.x - half - eave * 1.1f, wallTop + height * 0.05f},
                       {base.x + half + eave * 1.1f, wallTop + height * 0.05f},
                       {base.x + half * 0.1f, roofTop + lip}, {base.x - half * 0.1f, roofTop + lip}},
                      Fill::vertical({0.97f, 0.98f, 1.0f}, {0.78f, 0.84f, 0.95f}).withShade(0.25f));
    }
    const float doorX = base.x + half * rng.range(-0.5f, 0.5f);
    layer.box({doorX - width * 0.08f, base.y}, {doorX + width * 0.08f, base.y + height * 0.3f}, width * 0.03f,
              Fill::solid(look.door));
    const float windowY = base.y + height * 0.36f;
    // The window takes the side away from the door. Even with the door at the centre they stay
    // apart: the centres are 0.25 widths from each other and the two half widths add up to 0.18.
    const float side = doorX < base.x ? 1.0f : -1.0f;
    const float wx = base.x + side * half * 0.5f;
    layer.glow({wx, windowY}, width * 0.35f, look.window * 0.5f, 0.5f);
    layer.box({wx - width * 0.1f, windowY - height * 0.08f}, {wx + width * 0.1f, windowY + height * 0.08f}, width * 0.01f,
              Fill::vertical(look.window, look.window * 0.8f));
    layer.box({wx - width * 0.1f, windowY - height * 0.006f}, {wx + width * 0.1f, windowY + height * 0.006f}, 0.0f,
              Fill::solid(look.door));
}

void bird(ShapeLayer& layer, Point c, float span, Rgb colour, float flap) {
    const float half = span * 0.5f;
    const float lift = span * (0.15f + 0.2f * flap);
    const Fill ink = Fill::solid(colour);
    const float thick = span * 0.06f;
    layer.stroke({{c.x - half, c.y + lift}, {c.x - half * 0.45f, c.y + lift * 0.6f}, {c.x, c.y}}, thick * 0.4f, thick, ink);
    layer.stroke({{c.x + half, c.y + lift}, {c.x + half * 0.45f, c.y + lift * 0.6f}, {c.x, c.y}}, thick * 0.4f, thick, ink);
}

void starField(ShapeLayer& layer, Rng& rng, Point low, Point high, int count, Rgb colour) {
    for (int i = 0; i < count; ++i) {
        // Braces evaluate left to right, so x is drawn before y with every compiler; plain
        // function arguments would not promise that.
        const Point p{rng.range(low.x, high.x), rng.range(low.y, high.y)};
        const float bright = rng.unit();
        // Squaring favours small stars: a bright of 0.5 gives 0.0019, while 1 gives 0.004.
        const float r = 0.0012f + 0.0028f * bright * bright;
        const Rgb warmth = rng.chance(0.5f) ? Rgb{1.0f, 0.85f, 0.7f} : Rgb{0.75f, 0.85f, 1.0f};
        const Rgb tint = mix(colour, warmth, rng.unit() * 0.5f);
        if (bright > 0.85f) layer.glow(p, r * 7.0f, tint, 0.35f);
        layer.disc(p, r, Fill::solid(tint).withAlpha(0.45f + 0.55f * bright).withSoft(r * 0.8f));
    }
}

void moon(ShapeLayer& layer, Rng& rng, Point c, float r, Rgb colour) {
    layer.glow(c, r * 6.0f, colour * 0.35f, 0.5f);
    layer.glow(c, r * 2.2f, colour * 0.5f, 0.6f);
    layer.disc(c, r, Fill::vertical(colour, colour * 0.85f).withShade(0.25f));
    for (int i = 0; i < 5; ++i) {
        const float a = rng.unit();
        // A spot reaches at most 0.6 + 0.28 = 0.88 of the radius from the centre, so it stays on
        // the disc.
        const float d = r * rng.range(0.1f, 0.6f);
        layer.disc({c.x + cosTurns(a) * d, c.y + sinTurns(a) * d}, r * rng.range(0.12f, 0.28f),
                   Fill::solid(colour * 0.8f).withAlpha(0.45f).withSoft(r * 0.08f));
    }
}

void snowfall(ShapeLayer& layer, Rng& rng, Point low, Point high, int count) {
    for (int i = 0; i < count; ++i) {
        const Point p{rng.range(low.x, high.x), rng.range(low.y, high.y)};
        // At the low edge near is 1; higher up the random factor lets it fall towards 0, so small,
        // faint flakes gather at the top among some large ones. The 0.01 floor avoids dividing by
        // zero when low and high share a height.
        const float near = 1.0f - clamp01((p.y - low.y) / std::max(high.y - low.y, 0.01f)) * rng.unit();
        const float r = 0.002f + 0.005f * near * near;
        layer.disc(p, r, Fill::solid({1.0f, 1.0f, 1.0f}).withAlpha(0.5f + 0.4f * near).withSoft(r * 0.7f));
    }
}

void groundShadow(ShapeLayer& layer, Point c, float width, float strength) {
    // The soft edge, 0.12 widths, exceeds the half height of 0.1, so the shadow fades without a
    // hard rim. Add it before the prop that stands on it.
    layer.ellipse(c, width * 0.5f, width * 0.1f, Fill::solid({0.0f, 0.0f, 0.0f}).withAlpha(strength).withSoft(width * 0.12f));
}

}  // namespace zenvi::art::easel
