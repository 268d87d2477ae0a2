// Flowers, grass and butterflies from capsules and discs; petals are strokes fanned round a heart.
#include "art/props_flowers.h"

namespace zenvi::art::easel {
namespace {

// Builds flowers, grass tufts and butterflies by adding filled shapes to the caller's layer, back
// to front: stem, leaf, then petals and heart. Positions grow upwards in y, sizes scale with the
// caller's height or size, and angles are fractions of a turn, so twelve petals stand 1/12 apart.
// Random values come from the shared Rng in call order, so an added or moved draw changes what
// follows. Petal rings start at a random turn and are flattened to 0.8 in height.
void petalRing(ShapeLayer& layer, Rng& rng, Point c, float size, int petals, float width, const Fill& fill) {
    const float turn = rng.unit();
    for (int i = 0; i < petals; ++i) {
        const float a = turn + static_cast<float>(i) / static_cast<float>(petals);
        const Point tip{c.x + cosTurns(a) * size, c.y + sinTurns(a) * size * 0.8f};
        layer.capsule({c.x + cosTurns(a) * size * 0.2f, c.y + sinTurns(a) * size * 0.16f}, tip, width * 0.6f, width, fill);
    }
}

void head(ShapeLayer& layer, Rng& rng, Point c, float size, const FlowerLook& look) {
    // The blend is pinned to the whole head, so the tulip's separate cup and side petals take
    // matching colours at the same height.
    const Fill petals = Fill::vertical(look.petals, look.petals * 0.78f).withShade(0.25f).over(c.y - size, c.y + size);
    switch (look.bloom) {
        case Bloom::Daisy:
            petalRing(layer, rng, c, size, 12, size * 0.16f, petals);
            layer.disc(c, size * 0.3f, Fill::vertical(look.heart, look.heart * 0.7f).withShade(0.5f).withGrain(0.25f, size * 0.08f));
            break;
        case Bloom::Poppy:
            for (int i = 0; i < 5; ++i) {
                // No random draw here: five discs sit 0.2 of a turn apart. Sideways they can reach
                // 0.45 + 0.55 = 1.0 of size, and they overlap enough to close the middle under the
                // heart.
                const float a = static_cast<float>(i) / 5.0f + 0.05f;
                layer.disc({c.x + cosTurns(a) * size * 0.45f, c.y + sinTurns(a) * size * 0.38f}, size * 0.55f,
                           Fill::vertical(look.petals, look.petals * 0.7f).withShade(0.35f).withRim(0.25f, size * 0.15f));
            }
            layer.disc(c, size * 0.22f, Fill::solid(look.heart));
            break;
        case Bloom::Tulip:
            // The cup's half width of 0.55 matches the outer corners of the side petals, so they
            // continue its outline upwards.
            layer.ellipse({c.x, c.y - size * 0.1f}, size * 0.55f, size * 0.7f, petals);
            layer.polygon({{c.x - size * 0.55f, c.y}, {c.x - size * 0.35f, c.y + size * 0.85f}, {c.x - size * 0.05f, c.y + size * 0.2f}}, petals);
            layer.polygon({{c.x + size * 0.55f, c.y}, {c.x + size * 0.35f, c.y + size * 0.85f}, {c.x + size * 0.05f, c.y + size * 0.2f}}, petals);
            // Added last and a little brighter so it stands out from the side petals; its tip at
            // 0.95 tops theirs at 0.85.
            layer.polygon({{c.x - size * 0.25f, c.y + size * 0.1f}, {c.x, c.y + size * 0.95f}, {c.x + size * 0.25f, c.y + size * 0.1f}},
                          Fill::vertical(look.petals * 1.1f, look.petals * 0.85f));
            break;
        case Bloom::Cornflower:
            petalRing(layer, rng, c, size, 9, size * 0.22f, petals);
            petalRing(layer, rng, c, size * 0.6f, 7, size * 0.18f, Fill::solid(look.petals * 0.7f));
            layer.disc(c, size * 0.18f, Fill::solid(look.heart));
            break;
    }
}

}  // namespace

void flower(ShapeLayer& layer, Rng& rng, Point ground, float stemHeight, float size, const FlowerLook& look) {
    const Point top{ground.x + stemHeight * rng.range(-0.15f, 0.15f), ground.y + stemHeight};
    const Fill stem = Fill::vertical(look.stem * 1.15f, look.stem * 0.8f);
    // The middle point has only 0.3 of the sideways shift at half height, so the stem bends mostly
    // near the top: a shift of 10 gives 3 there, not 5.
    layer.stroke({ground, {lerp(ground.x, top.x, 0.3f), ground.y + stemHeight * 0.5f}, top}, size * 0.09f, size * 0.06f, stem);
    const float side = rng.chance(0.5f) ? 1.0f : -1.0f;
    // Keeps the leaf's root near the bent stem: for a shift of 10 it starts at 2, where the stem
    // is at about 1.5.
    const Point leafStart{lerp(ground.x, top.x, 0.2f), ground.y + stemHeight * 0.25f};
    layer.stroke({leafStart, {leafStart.x + side * size * 0.6f, leafStart.y + size * 0.5f},
                  {leafStart.x + side * size * 1.1f, leafStart.y + size * 0.6f}},
                 size * 0.16f, size * 0.02f, Fill::vertical(look.stem * 1.25f, look.stem * 0.85f).withShade(0.3f));
    head(layer, rng, top, size, look);
}

void grassTuft(ShapeLayer& layer, Rng& rng, Point ground, float height, Rgb dark, Rgb light) {
    const int blades = 4 + rng.below(4);
    for (int i = 0; i < blades; ++i) {
        const float lean = rng.range(-0.5f, 0.5f);
        const float h = height * rng.range(0.6f, 1.0f);
        const Point base{ground.x + height * rng.range(-0.15f, 0.15f), ground.y};
        const Rgb c = mix(dark, light, rng.unit());
        // Thickness follows the tuft's height, not the blade's, so short blades are as thick as
        // tall ones.
        layer.stroke({base, {base.x + lean * h * 0.3f, base.y + h * 0.55f}, {base.x + lean * h, base.y + h}}, height * 0.05f,
                     height * 0.008f, Fill::vertical(c, dark));
    }
}

void butterfly(ShapeLayer& layer, Rng& rng, Point c, float size, Rgb wings, Rgb marks) {
    // Narrows the wings sideways only, as if partly folded. Fully open they span 2 * (0.24 + 0.26)
    // = 1.0 of size, at 0.7 only 0.7.
    const float open = rng.range(0.7f, 1.0f);
    const Fill upper = Fill::vertical(wings, wings * 0.75f).withShade(0.3f).withRim(0.5f, size * 0.06f);
    for (const float side : {-1.0f, 1.0f}) {
        layer.ellipse({c.x + side * size * 0.24f * open, c.y + size * 0.12f}, size * 0.26f * open, size * 0.24f, upper);
        layer.ellipse({c.x + side * size * 0.17f * open, c.y - size * 0.14f}, size * 0.17f * open, size * 0.15f, upper);
        layer.disc({c.x + side * size * 0.28f * open, c.y + size * 0.16f}, size * 0.07f, Fill::solid(marks));
    }
    // Added after the wings to cover where they meet; the feelers start at 0.22, inside the body's
    // end, so no gap shows.
    layer.capsule({c.x, c.y - size * 0.25f}, {c.x, c.y + size * 0.25f}, size * 0.035f, size * 0.045f, Fill::solid(hex(0x2a2220)));
    layer.capsule({c.x, c.y + size * 0.22f}, {c.x - size * 0.12f, c.y + size * 0.42f}, size * 0.01f, size * 0.01f, Fill::solid(hex(0x2a2220)));
    layer.capsule({c.x, c.y + size * 0.22f}, {c.x + size * 0.12f, c.y + size * 0.42f}, size * 0.01f, size * 0.01f, Fill::solid(hex(0x2a2220)));
}

}  // namespace zenvi::art::easel
