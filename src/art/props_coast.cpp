// Boats, palms and a lighthouse, each a few shaded shapes.
#include "art/props_coast.h"

#include <cmath>
#include <vector>

namespace zenvi::art::easel {
namespace {

// Builds boats, palms and a lighthouse by adding shapes to a layer that paints them in order, so
// each prop goes roughly from back to front and a moved call changes what covers what. Sizes and
// offsets are fractions of the prop's own size or height, which lets it scale as a whole. Boats
// and palms draw random numbers from the caller's generator, so an added or reordered draw changes
// what is painted from it afterwards; the lighthouse draws none.
void boatReflection(ShapeLayer& layer, Point w, float size, float dir, const BoatLook& look) {
    const Fill mirror = Fill::vertical(mix(look.sail, look.water, 0.55f), mix(look.sail, look.water, 0.9f)).withAlpha(0.45f);
    // Same offset as the mast in sailboat; the two have to change together or the reflection slips
    // sideways from its sail.
    const float mastX = w.x - dir * size * 0.05f;
    layer.polygon({{mastX, w.y - size * 0.12f}, {mastX, w.y - size * 0.85f}, {mastX - dir * size * 0.45f, w.y - size * 0.14f}},
                  mirror);
    layer.ellipse({w.x, w.y - size * 0.06f}, size * 0.55f, size * 0.05f,
                  Fill::solid(look.hull * 0.6f).withAlpha(0.5f).withSoft(size * 0.03f));
}

// A point on the curve from a through b to c (a quadratic Bézier).
Point bend(Point a, Point b, Point c, float t) {
    // The weights u², 2ut and t² sum to 1: t = 0.5 gives a quarter of a, half of b and a quarter
    // of c, while 0 and 1 return a and c themselves.
    const float u = 1.0f - t;
    return {u * u * a.x + 2.0f * u * t * b.x + t * t * c.x, u * u * a.y + 2.0f * u * t * b.y + t * t * c.y};
}

// One frond: an arching midrib with narrow leaflets hanging from both sides.
void palmFrond(ShapeLayer& layer, Point crown, float angle, float reach, float height, const PalmLook& look) {
    const float dx = cosTurns(angle);
    const float up = sinTurns(angle);
    const Point mid{crown.x + dx * reach * 0.55f, crown.y + (up * 0.4f + 0.14f) * reach};
    // The tip ends (0.36 + 0.1 up) reach below mid, so the frond droops even when it sets off
    // straight up: with up = 1, mid is 0.54 reach above the crown and the tip only 0.08.
    const Point tip{crown.x + dx * reach, crown.y + (up * 0.3f - 0.22f) * reach};
    const Rgb leaf = mix(look.leafDark, look.leafLight, 0.35f + 0.45f * clamp01(up + 0.5f));
    const int leaflets = 11;
    for (int k = 1; k <= leaflets; ++k) {
        // Dividing by 12 keeps leaflets off both ends: t runs from 1/12 to 11/12, and the look
        // ahead by 0.05 stays below 1.
        const float t = static_cast<float>(k) / static_cast<float>(leaflets + 1);
        const Point at = bend(crown, mid, tip, t);
        const Point ahead = bend(crown, mid, tip, t + 0.05f);
        const float sx = ahead.x - at.x;
        const float sy = ahead.y - at.y;
        const float len = std::sqrt(sx * sx + sy * sy) + 1e-6f;
        const float size = reach * 0.32f * (1.0f - t * 0.6f);
        for (const float side : {1.0f, -1.0f}) {
            // Across the midrib, swept towards the tip and hanging down.
            const float ox = (-sy * side / len) * 0.75f + sx / len * 0.45f;
            // For a midrib running level to the right, side 1 gives the offset (0.45, 0.2) and
            // side -1 gives (0.45, -1.3): the downward pull shortens one leaflet and lengthens the
            // other.
            const float oy = (sx * side / len) * 0.75f + sy / len * 0.45f - 0.55f;
            const Rgb c = side > 0.0f ? leaf : mix(leaf, look.leafDark, 0.45f);
            layer.capsule(at, {at.x + ox * size, at.y + oy * size}, height * 0.009f, height * 0.002f,
                          Fill::vertical(c, c * 0.8f));
        }
    }
    layer.stroke({crown, mid, bend(crown, mid, tip, 0.75f), tip}, height * 0.012f, height * 0.003f,
                 Fill::solid(mix(leaf, look.leafLight, 0.3f)));
}

}  // namespace

void sailboat(ShapeLayer& layer, Rng& rng, Point w, float size, const BoatLook& look) {
    const float dir = look.facingRight ? 1.0f : -1.0f;
    boatReflection(layer, w, size, dir, look);
    // The wake trails behind the stern.
    const Fill foam = Fill::solid({0.95f, 0.97f, 1.0f}).withAlpha(0.6f).withSoft(size * 0.02f);
    layer.ellipse({w.x - dir * size * 0.7f, w.y - size * 0.015f}, size * 0.35f, size * 0.018f, foam);
    const float deck = w.y + size * 0.1f;
    const float mastX = w.x - dir * size * 0.05f;
    // The mast height is drawn here and the sail's tail below, whatever the look, so switching the
    // stripe off leaves later draws unchanged.
    const float top = deck + size * rng.range(0.95f, 1.2f);
    layer.box({mastX - size * 0.012f, deck}, {mastX + size * 0.012f, top}, 0.0f, Fill::solid(look.hull * 0.8f));
    const Fill sail = Fill::vertical(look.sail, look.sail * 0.78f).withShade(0.25f);
    // Mainsail behind the mast, jib in front, both a little bellied by a second, wider triangle.
    const float boom = deck + size * 0.06f;
    const float tail = mastX - dir * size * rng.range(0.42f, 0.52f);
    layer.polygon({{mastX, top}, {mastX, boom}, {tail, boom}}, sail);
    layer.polygon({{mastX, top}, {tail, boom}, {lerp(mastX, tail, 0.55f) - dir * size * 0.05f, lerp(top, boom, 0.5f)}}, sail);
    if (look.striped) {
        // The sail's rear edge is a straight line from masthead to tail, so using one fraction for
        // both the height and the reach gives points exactly on it, and the stripe ends flush with
        // that edge.
        const float a = 0.62f;
        const float b = 0.74f;
        layer.polygon({{mastX, lerp(top, boom, a)}, {mastX, lerp(top, boom, b)}, {lerp(mastX, tail, b), lerp(top, boom, b)},
                       {lerp(mastX, tail, a), lerp(top, boom, a)}},
                      Fill::solid(look.stripe));
    }
    const float bow = w.x + dir * size * 0.5f;
    layer.polygon({{mastX + dir * size * 0.03f, top - size * 0.06f}, {mastX + dir * size * 0.03f, deck + size * 0.04f},
                   {bow - dir * size * 0.02f, deck + size * 0.02f}},
                  Fill::vertical(look.sail * 0.95f, look.sail * 0.7f).withShade(0.2f));
    layer.polygon({{mastX, top}, {mastX + dir * size * 0.09f, top - size * 0.03f}, {mastX, top - size * 0.06f}},
                  Fill::solid(look.stripe));
    layer.polygon({{w.x - size * 0.5f, deck}, {w.x + size * 0.5f, deck}, {w.x + dir * size * 0.3f, w.y - size * 0.02f},
                   {w.x - dir * size * 0.38f, w.y - size * 0.02f}},
                  Fill::vertical(look.hull * 1.2f, look.hull * 0.7f).withShade(0.2f));
    layer.box({w.x - size * 0.47f, deck - size * 0.025f}, {w.x + size * 0.47f, deck}, 0.0f,
              Fill::solid(mix(look.hull, look.sail, 0.6f)));
}

void palmTree(ShapeLayer& layer, Rng& rng, Point base, float height, float lean, const PalmLook& look) {
    // The trunk bends as it rises; rings are alternating light and dark segments.
    std::vector<Point> trunk;
    const int segments = 9;
    for (int i = 0; i <= segments; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(segments);
        // Squaring t keeps the foot upright: at half height the trunk has moved only a quarter of
        // its full sideways lean.
        trunk.push_back({base.x + lean * height * t * t, base.y + height * t});
    }
    for (int i = 0; i < segments; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(segments);
        const Rgb c = look.trunk * (i % 2 == 0 ? 1.0f : 0.82f);
        // Each segment starts slightly wider than the one beneath it ended, 0.0428 against 0.042
        // of the height at the first joint, which leaves a small step between rings.
        layer.capsule(trunk[static_cast<std::size_t>(i)], trunk[static_cast<std::size_t>(i) + 1], height * (0.045f - 0.02f * t),
                      height * (0.042f - 0.02f * t), Fill::vertical(c * 1.1f, c * 0.85f).withShade(0.5f));
    }
    const Point crown = trunk.back();
    const int fronds = 7 + rng.below(3);
    for (int i = 0; i < fronds; ++i) {
        // A frond strays at most a fifth of a slot, so neighbours stay at least 0.6 of a slot
        // apart and the crown has no bare side.
        const float angle = (static_cast<float>(i) + rng.range(-0.2f, 0.2f)) / static_cast<float>(fronds);
        palmFrond(layer, crown, angle, height * rng.range(0.38f, 0.5f), height, look);
    }
    for (int i = 0; i < 3; ++i)
        layer.disc({crown.x + height * (0.025f * static_cast<float>(i) - 0.025f), crown.y - height * 0.03f}, height * 0.028f,
                   Fill::vertical(look.nut * 1.2f, look.nut * 0.7f).withShade(0.5f));
}

void lighthouse(ShapeLayer& layer, Point base, float height, Rgb wall, Rgb band, Rgb lamp) {
    const float bottomHalf = height * 0.1f;
    const float topHalf = height * 0.065f;
    const float towerTop = base.y + height * 0.78f;
    const int bands = 4;
    for (int i = 0; i < bands * 2; ++i) {
        const float t0 = static_cast<float>(i) / static_cast<float>(bands * 2);
        const float t1 = static_cast<float>(i + 1) / static_cast<float>(bands * 2);
        const float y0 = lerp(base.y, towerTop, t0);
        const float y1 = lerp(base.y, towerTop, t1);
        const float h0 = lerp(bottomHalf, topHalf, t0);
        const float h1 = lerp(bottomHalf, topHalf, t1);
        const Rgb c = i % 2 == 0 ? wall : band;
        layer.polygon({{base.x - h0, y0}, {base.x + h0, y0}, {base.x + h1, y1}, {base.x - h1, y1}},
                      Fill::vertical(c, c * 0.85f).withShade(0.6f));
    }
    layer.box({base.x - topHalf * 1.3f, towerTop}, {base.x + topHalf * 1.3f, towerTop + height * 0.025f}, 0.0f,
              Fill::solid(band * 0.6f));
    // Added before the lamp room and its cap, so those cover the middle of the glow and keep their
    // own colours, while the light still falls on the tower and gallery already placed.
    layer.glow({base.x, towerTop + height * 0.08f}, height * 0.35f, lamp, 0.6f);
    layer.box({base.x - topHalf * 0.8f, towerTop + height * 0.025f}, {base.x + topHalf * 0.8f, towerTop + height * 0.12f},
              0.0f, Fill::vertical(lamp, lamp * 0.8f));
    layer.polygon({{base.x - topHalf * 1.1f, towerTop + height * 0.12f}, {base.x + topHalf * 1.1f, towerTop + height * 0.12f},
                   {base.x, towerTop + height * 0.2f}},
                  Fill::vertical(band * 0.8f, band * 0.5f).withShade(0.4f));
}

}  // namespace zenvi::art::easel
