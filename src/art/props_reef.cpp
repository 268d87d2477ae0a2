// Corals, weed, fish and bubbles from capsules, ellipses and polygons.
#include "art/props_reef.h"

#include <vector>

namespace zenvi::art::easel {
namespace {

// Builds corals, sponges, weed, fish, bubbles and starfish by adding filled shapes to the caller's
// layer, with later shapes meant to cover earlier ones. Sizes are shares of the caller's height or
// length, y grows upwards and 0.25 of a turn points straight up. Random variety comes from the
// shared Rng in call order; fish take none and look the same for the same input. Branching coral
// is recursive: each call adds one branch, then two children from its end, until depth runs out.
void fork(ShapeLayer& layer, Rng& rng, Point from, float angle, float length, float radius, int depth, Rgb tip, Rgb root,
          float t) {
    const Point to{from.x + cosTurns(angle) * length, from.y + sinTurns(angle) * length};
    const Rgb c = mix(root, tip, t);
    // The far end shrinks to 0.75 of the radius, which is also the children's starting radius, so
    // branches join without a step.
    layer.capsule(from, to, radius, radius * 0.75f, Fill::vertical(c * 1.1f, c * 0.85f).withShade(0.4f));
    if (depth == 0) {
        layer.disc(to, radius * 0.95f, Fill::solid(mix(tip, Rgb{1.0f, 1.0f, 1.0f}, 0.25f)));
        return;
    }
    // One spread serves both children, so they open evenly about the parent's direction, while
    // their lengths are drawn separately.
    const float spread = rng.range(0.05f, 0.09f);
    fork(layer, rng, to, angle + spread, length * rng.range(0.65f, 0.85f), radius * 0.75f, depth - 1, tip, root, t + 0.3f);
    fork(layer, rng, to, angle - spread, length * rng.range(0.65f, 0.85f), radius * 0.75f, depth - 1, tip, root, t + 0.3f);
}

}  // namespace

void branchCoral(ShapeLayer& layer, Rng& rng, Point base, float height, Rgb tip, Rgb root) {
    const int stems = 2 + rng.below(2);
    // Depth 3 gives 1 + 2 + 4 + 8 = 15 branches and 8 tips for each stem. The colour share climbs
    // 0, 0.3, 0.6, 0.9; a greater depth would push it past 1. The longest path is 0.32 * (1 + 0.85
    // + 0.72 + 0.61), about 1.02 heights before bends shorten it.
    for (int i = 0; i < stems; ++i)
        fork(layer, rng, {base.x + height * 0.08f * static_cast<float>(i - 1), base.y}, 0.25f + rng.range(-0.05f, 0.05f),
             height * 0.32f, height * 0.045f, 3, tip, root, 0.0f);
}

void fanCoral(ShapeLayer& layer, Rng& rng, Point base, float height, Rgb colour) {
    const int ribs = 13;
    const Fill rib = Fill::vertical(colour * 1.1f, colour * 0.75f);
    for (int i = 0; i < ribs; ++i) {
        // Spreads the ribs evenly from 0.07 to 0.43 of a turn, with the seventh upright at 0.25.
        // Dividing by ribs - 1 puts a rib on both outer edges.
        const float a = 0.25f + (static_cast<float>(i) / static_cast<float>(ribs - 1) - 0.5f) * 0.36f;
        const float reach = height * rng.range(0.85f, 1.0f);
        const Point mid{base.x + cosTurns(a) * reach * 0.5f, base.y + sinTurns(a) * reach * 0.5f};
        const Point end{base.x + cosTurns(a) * reach, base.y + sinTurns(a) * reach};
        layer.stroke({base, mid, end}, height * 0.025f, height * 0.008f, rib);
    }
    // The mesh between the ribs: a translucent fan.
    std::vector<Point> outline{base};
    // Seven points follow the same arc as the ribs at 0.9 of the height, so longer ribs poke out
    // past the mesh. Keep both angle formulas in step.
    for (int i = 0; i <= 6; ++i) {
        const float a = 0.25f + (static_cast<float>(i) / 6.0f - 0.5f) * 0.36f;
        outline.push_back({base.x + cosTurns(a) * height * 0.9f, base.y + sinTurns(a) * height * 0.9f});
    }
    layer.polygon(outline, Fill::vertical(colour, colour * 0.7f).withAlpha(0.45f).withGrain(0.4f, height * 0.02f));
}

void brainCoral(ShapeLayer& layer, Rng& rng, Point base, float size, Rgb colour) {
    // The lower half height is 0.7 of size but the centre is only 0.4 up, so the boulder sinks 0.3
    // below the base line.
    const Point c{base.x, base.y + size * 0.4f};
    layer.ellipse(c, size, size * 0.7f,
                  Fill::vertical(colour * 1.15f, colour * 0.65f).withShade(0.4f).withRim(0.3f, size * 0.15f).withFoliage(size * 0.12f, rng.seed()));
}

void tubeSponges(ShapeLayer& layer, Rng& rng, Point base, float height, Rgb colour) {
    const int tubes = 3 + rng.below(3);
    for (int i = 0; i < tubes; ++i) {
        const float h = height * rng.range(0.5f, 1.0f);
        const float r = height * rng.range(0.07f, 0.1f);
        // Centres the row on the base: three tubes with r = 10 stand at -17, 0 and 17. Each tube
        // uses its own r, so the spacing is slightly uneven.
        const float x = base.x + (static_cast<float>(i) - static_cast<float>(tubes - 1) * 0.5f) * r * 1.7f;
        layer.capsule({x, base.y}, {x + r * rng.range(-0.5f, 0.5f), base.y + h}, r * 0.8f, r,
                      Fill::vertical(colour * 1.1f, colour * 0.7f).withShade(0.6f));
        layer.ellipse({x, base.y + h + r * 0.2f}, r * 0.75f, r * 0.3f, Fill::solid(colour * 0.35f));
    }
}

void seaweed(ShapeLayer& layer, Rng& rng, Point base, float height, Rgb colour) {
    std::vector<Point> strand;
    const float phase = rng.unit();
    const float sway = height * rng.range(0.05f, 0.12f);
    for (int i = 0; i <= 8; ++i) {
        const float t = static_cast<float>(i) / 8.0f;
        // The final factor t holds the root at the base and lets the sway grow upwards; halfway up
        // it is at most half of the full sway.
        strand.push_back({base.x + sway * sinTurns(phase + t * 1.2f) * t, base.y + height * t});
    }
    // One blend over the whole strand, so its segments join without a seam.
    layer.stroke(strand, height * 0.035f, height * 0.012f, Fill::vertical(colour * 1.2f, colour * 0.7f).over(base.y, base.y + height));
}

void fish(ShapeLayer& layer, Point c, float length, const FishLook& look) {
    // Every sideways offset is multiplied by this, so one set of numbers draws the fish facing
    // either way.
    const float dir = look.facingRight ? 1.0f : -1.0f;
    const float half = length * 0.5f;
    const Fill body = Fill::vertical(look.body * 1.1f, look.belly).withShade(0.35f).withRim(0.2f, length * 0.05f);
    // Tail and fin go in before the body, which hides their roots. The tail extends past the body,
    // so the whole fish is 1.125 lengths long.
    layer.polygon({{c.x - dir * half * 0.75f, c.y}, {c.x - dir * half * 1.25f, c.y + length * 0.22f},
                   {c.x - dir * half * 1.15f, c.y - length * 0.2f}},
                  Fill::vertical(look.body, look.body * 0.75f));
    layer.polygon({{c.x - dir * half * 0.1f, c.y + length * 0.18f}, {c.x - dir * half * 0.45f, c.y + length * 0.36f},
                   {c.x + dir * half * 0.3f, c.y + length * 0.2f}},
                  Fill::solid(look.body * 0.85f));
    layer.ellipse(c, half, length * 0.24f, body);
    for (int i = 0; i < look.stripes; ++i) {
        // Stripes run from front to back: the first three lie at 0.45, 0 and -0.45 of the half
        // length.
        const float x = c.x + dir * half * (0.45f - 0.45f * static_cast<float>(i));
        layer.box({x - length * 0.04f, c.y - length * 0.22f}, {x + length * 0.04f, c.y + length * 0.22f}, length * 0.03f,
                  Fill::solid(look.stripe).withAlpha(0.9f));
    }
    layer.disc({c.x + dir * half * 0.62f, c.y + length * 0.05f}, length * 0.05f, Fill::solid({1.0f, 1.0f, 1.0f}));
    layer.disc({c.x + dir * half * 0.64f, c.y + length * 0.05f}, length * 0.028f, Fill::solid({0.05f, 0.05f, 0.08f}));
}

void bubbles(ShapeLayer& layer, Rng& rng, Point from, float height, float size) {
    for (int i = 0; i < 7; ++i) {
        const float t = static_cast<float>(i) / 6.0f;
        // Bubbles grow as they rise: with size 10 the middle one has t = 0.5 and a radius of 7
        // before the random factor.
        const float r = size * (0.4f + 0.6f * t) * rng.range(0.7f, 1.2f);
        const Point c{from.x + size * 1.5f * sinTurns(t * 1.5f + rng.unit() * 0.2f), from.y + height * t};
        layer.disc(c, r, Fill::solid({0.8f, 0.95f, 1.0f}).withAlpha(0.25f).withRim(-1.5f, r * 0.35f));
        layer.disc({c.x - r * 0.35f, c.y + r * 0.35f}, r * 0.25f, Fill::solid({1.0f, 1.0f, 1.0f}).withAlpha(0.8f));
    }
}

void starfish(ShapeLayer& layer, Rng& rng, Point c, float size, Rgb colour) {
    const float turn = rng.unit();
    const Fill skin = Fill::vertical(colour * 1.1f, colour * 0.75f).withShade(0.4f).withGrain(0.25f, size * 0.1f);
    for (int i = 0; i < 5; ++i) {
        const float a = turn + static_cast<float>(i) / 5.0f;
        // All arms share the centre and their thick end, which together form the middle; the 0.6
        // flattens the star as if seen at a slant.
        layer.capsule(c, {c.x + cosTurns(a) * size, c.y + sinTurns(a) * size * 0.6f}, size * 0.22f, size * 0.06f, skin);
    }
}

}  // namespace zenvi::art::easel
