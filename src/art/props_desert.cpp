// Cacti, rocks, camels and pyramids.
#include "art/props_desert.h"

namespace zenvi::art::easel {

// Builds desert props by adding shapes to a layer, sized as fractions of the prop's own height,
// size or width. Cacti and boulders lay a soft dark ellipse on the ground first so that the body
// covers part of it, and they draw from the caller's generator, whose later results depend on how
// many draws were made. Camels and pyramids use no random numbers: the same arguments add the same
// shapes.
void saguaro(ShapeLayer& layer, Rng& rng, Point base, float height, Rgb green) {
    const float r = height * 0.07f;
    const Fill skin = Fill::vertical(green * 1.15f, green * 0.8f).withShade(0.7f).withRim(0.3f, r * 0.5f);
    layer.ellipse({base.x + height * 0.1f, base.y}, height * 0.25f, height * 0.03f,
                  Fill::solid({0.0f, 0.0f, 0.0f}).withAlpha(0.22f).withSoft(height * 0.03f));
    // The upper end stops one radius short because the stroke's rounded end adds 0.95 r beyond it,
    // bringing the top to just under height.
    layer.capsule(base, {base.x, base.y + height - r}, r, r * 0.95f, skin);
    const int arms = 1 + rng.below(2);
    for (int i = 0; i < arms; ++i) {
        const float side = (i == 0) == rng.chance(0.5f) ? 1.0f : -1.0f;
        const float at = base.y + height * rng.range(0.3f, 0.55f);
        const float out = base.x + side * height * rng.range(0.2f, 0.28f);
        // At the extremes an arm reaches 0.55 + 0.35 = 0.9 of the height, so it stays below the
        // top of the stem even with its rounded end.
        const float up = at + height * rng.range(0.2f, 0.35f);
        layer.capsule({base.x, at}, {out, at + r * 0.3f}, r * 0.7f, r * 0.7f, skin);
        layer.capsule({out, at + r * 0.3f}, {out, up}, r * 0.7f, r * 0.65f, skin);
    }
    // Ribs down the stem.
    for (const float offset : {-0.4f, 0.0f, 0.4f})
        layer.capsule({base.x + r * offset, base.y + r}, {base.x + r * offset, base.y + height - r * 1.5f}, r * 0.06f, r * 0.06f,
                      Fill::solid(green * 0.7f).withAlpha(0.6f));
}

void barrelCactus(ShapeLayer& layer, Rng& rng, Point base, float size, Rgb green) {
    layer.ellipse({base.x + size * 0.3f, base.y}, size * 1.1f, size * 0.2f, Fill::solid({0.0f, 0.0f, 0.0f}).withAlpha(0.2f).withSoft(size * 0.2f));
    // With a half height of 0.75 size, the body dips 0.05 size below base and looks planted
    // instead of balanced on a point.
    const Point c{base.x, base.y + size * 0.7f};
    layer.ellipse(c, size * 0.8f, size * 0.75f, Fill::vertical(green * 1.15f, green * 0.75f).withShade(0.6f).withRim(0.3f, size * 0.3f));
    for (const float rib : {-0.5f, 0.0f, 0.5f})
        layer.ellipse({c.x + rib * size * 0.5f, c.y}, size * 0.05f, size * 0.7f, Fill::solid(green * 0.65f).withAlpha(0.5f));
    // The colour is drawn only for a flowering cactus, so this choice also shifts later draws from
    // the generator.
    if (rng.chance(0.5f)) {
        const Rgb bloom = rng.chance(0.5f) ? hex(0xff5a8a) : hex(0xffc83a);
        layer.disc({c.x, c.y + size * 0.72f}, size * 0.22f, Fill::vertical(bloom, bloom * 0.75f).withShade(0.4f));
    }
}

void boulder(ShapeLayer& layer, Rng& rng, Point base, float size, Rgb rock) {
    layer.ellipse({base.x + size * 0.3f, base.y}, size * 1.1f, size * 0.18f,
                  Fill::solid({0.0f, 0.0f, 0.0f}).withAlpha(0.25f).withSoft(size * 0.15f));
    const Fill stone = Fill::vertical(rock * 1.15f, rock * 0.7f).withShade(0.5f).withGrain(0.2f, size * 0.15f).withRim(0.2f, size * 0.2f);
    layer.ellipse({base.x, base.y + size * 0.45f}, size * rng.range(0.8f, 1.0f), size * 0.55f, stone);
    layer.ellipse({base.x + size * rng.range(0.4f, 0.7f), base.y + size * 0.3f}, size * 0.55f, size * 0.35f, stone);
}

void camel(ShapeLayer& layer, Point feet, float size, Rgb colour) {
    // One flat colour for all the parts lets them overlap without visible seams.
    const Fill ink = Fill::solid(colour);
    const float bodyY = feet.y + size * 0.62f;
    layer.ellipse({feet.x, bodyY}, size * 0.38f, size * 0.16f, ink);
    layer.disc({feet.x - size * 0.02f, bodyY + size * 0.12f}, size * 0.17f, ink);
    layer.capsule({feet.x + size * 0.3f, bodyY}, {feet.x + size * 0.48f, bodyY + size * 0.3f}, size * 0.07f, size * 0.05f, ink);
    layer.ellipse({feet.x + size * 0.55f, bodyY + size * 0.3f}, size * 0.1f, size * 0.05f, ink);
    for (const float x : {-0.28f, -0.18f, 0.18f, 0.28f})
        layer.capsule({feet.x + size * x, bodyY - size * 0.05f}, {feet.x + size * x * 1.1f, feet.y}, size * 0.035f, size * 0.025f, ink);
    layer.capsule({feet.x - size * 0.37f, bodyY}, {feet.x - size * 0.45f, bodyY - size * 0.2f}, size * 0.015f, size * 0.01f, ink);
}

void pyramid(ShapeLayer& layer, Point base, float width, Rgb lit, Rgb shaded, float light) {
    const float half = width * 0.5f;
    // With light = 1 the apex moves 0.08 width to the right, so the lit left face spans 0.58 of
    // the base and the shaded one 0.42; a light of 0 keeps it central and lights the right face.
    const Point apex{base.x + width * 0.08f * light, base.y + width * 0.62f};
    const Rgb left = light > 0.0f ? lit : shaded;
    const Rgb right = light > 0.0f ? shaded : lit;
    layer.polygon({{base.x - half, base.y}, {apex.x, base.y}, apex}, Fill::vertical(left * 1.05f, left * 0.9f).withGrain(0.08f, width * 0.05f));
    layer.polygon({{apex.x, base.y}, {base.x + half, base.y}, apex}, Fill::vertical(right * 1.05f, right * 0.9f).withGrain(0.08f, width * 0.05f));
}

}  // namespace zenvi::art::easel
