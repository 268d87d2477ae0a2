// Farm buildings and field furniture, each from boxes, polygons and strokes.
#include "art/props_farm.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace zenvi::art::easel {

// Assembles a barn, a silo, a fence and a hay bale from plain shapes added back to front, so trim,
// hoops and posts must come after the walls and rails they lie on. Details are mostly fractions of
// a measure passed in, such as the barn's width, so they scale with it. Only the hay bale draws a
// random number, exactly one, to turn its rings.
void barn(ShapeLayer& layer, Point base, float width, Rgb wall, Rgb roof, Rgb trim) {
    const float half = width * 0.5f;
    const float eaves = base.y + width * 0.45f;
    const float knee = eaves + width * 0.22f;
    const float ridge = knee + width * 0.16f;
    layer.box({base.x - half, base.y}, {base.x + half, eaves}, 0.0f,
              Fill::vertical(wall, wall * 0.75f).withShade(0.25f).withGrain(0.08f, width * 0.05f));
    // The layer takes convex outlines. The knees stand 0.36 width from the middle, where a
    // straight line from eaves to ridge would pass at about 0.23; moved inside that line they
    // would dent the outline.
    layer.polygon({{base.x - half * 1.08f, eaves}, {base.x + half * 1.08f, eaves}, {base.x + half * 0.72f, knee},
                   {base.x, ridge}, {base.x - half * 0.72f, knee}},
                  Fill::vertical(roof * 1.1f, roof * 0.75f).withShade(0.3f));
    const float doorHalf = width * 0.2f;
    const float doorTop = base.y + width * 0.33f;
    layer.box({base.x - doorHalf, base.y}, {base.x + doorHalf, doorTop}, 0.0f, Fill::solid(wall * 0.7f));
    const Fill paint = Fill::solid(trim);
    const float t = width * 0.018f;
    layer.capsule({base.x - doorHalf, base.y}, {base.x + doorHalf, doorTop}, t, t, paint);
    layer.capsule({base.x + doorHalf, base.y}, {base.x - doorHalf, doorTop}, t, t, paint);
    layer.capsule({base.x - doorHalf, doorTop}, {base.x + doorHalf, doorTop}, t, t, paint);
    layer.capsule({base.x - doorHalf, base.y}, {base.x - doorHalf, doorTop}, t, t, paint);
    layer.capsule({base.x + doorHalf, base.y}, {base.x + doorHalf, doorTop}, t, t, paint);
    layer.box({base.x - width * 0.08f, eaves + width * 0.02f}, {base.x + width * 0.08f, eaves + width * 0.16f}, width * 0.01f,
              Fill::solid(hex(0x3a2a22)));
    // Painted last to cover the joint between wall and roof.
    layer.capsule({base.x - half, eaves}, {base.x + half, eaves}, t, t, paint);
}

void silo(ShapeLayer& layer, Point base, float width, float height, Rgb metal) {
    const float half = width * 0.5f;
    const Fill body = Fill::vertical(metal, metal * 0.8f).withShade(0.8f);
    layer.box({base.x - half, base.y}, {base.x + half, base.y + height}, 0.0f, body);
    // Centred on the top of the body, so just its upper half rises as a dome and the silo ends
    // half a width above height.
    layer.disc({base.x, base.y + height}, half, Fill::vertical(metal * 1.1f, metal * 0.85f).withShade(0.7f));
    for (int i = 1; i < 6; ++i) {
        const float y = base.y + height * static_cast<float>(i) / 6.0f;
        layer.box({base.x - half, y}, {base.x + half, y + width * 0.025f}, 0.0f, Fill::solid(metal * 0.72f).withShade(0.6f));
    }
}

void fence(ShapeLayer& layer, Point from, Point to, float height, float gap, Rgb wood) {
    const float dx = to.x - from.x;
    const float dy = to.y - from.y;
    // A run of 0.5 with a gap of 0.12 gives 4 + 1 = 5 posts, spaced 0.125 so that the last one
    // lands on the far end. The minimum of 2 keeps posts - 1 from being zero below; gap has to be
    // above zero.
    const int posts = std::max(2, static_cast<int>(std::fabs(dx) / gap) + 1);
    const float thick = height * 0.07f;
    const Fill rail = Fill::vertical(wood * 1.1f, wood * 0.8f);
    for (const float level : {0.45f, 0.85f})
        layer.capsule({from.x, from.y + height * level}, {to.x, to.y + height * level}, thick * 0.7f, thick * 0.7f, rail);
    for (int i = 0; i < posts; ++i) {
        const float t = static_cast<float>(i) / static_cast<float>(posts - 1);
        const Point at{from.x + dx * t, from.y + dy * t};
        layer.box({at.x - thick, at.y - height * 0.05f}, {at.x + thick, at.y + height}, thick * 0.3f,
                  Fill::vertical(wood, wood * 0.7f).withShade(0.4f));
    }
}

void hayBale(ShapeLayer& layer, Rng& rng, Point ground, float r, Rgb straw) {
    layer.ellipse({ground.x + r * 0.3f, ground.y + r * 0.05f}, r * 1.3f, r * 0.25f,
                  Fill::solid({0.0f, 0.0f, 0.0f}).withAlpha(0.25f).withSoft(r * 0.2f));
    // Slightly less than r, so the bale sinks 0.05 r into the ground.
    const Point c{ground.x, ground.y + r * 0.95f};
    layer.box({c.x - r * 0.2f, ground.y}, {c.x + r * 1.1f, c.y + r}, r * 0.5f,
              Fill::vertical(straw * 0.95f, straw * 0.7f).withGrain(0.2f, r * 0.1f));
    layer.disc(c, r, Fill::vertical(straw * 1.1f, straw * 0.8f).withShade(0.3f).withGrain(0.15f, r * 0.08f));
    // The rolled layers show as rings on the end.
    const float turn = rng.unit();
    // The arcs have radii of 0.25, 0.5 and 0.75 r. Each begins 0.3 of a turn after the one inside
    // it, and five points 0.1 apart carry it through 0.4 of a turn, so the gaps do not line up.
    for (int i = 1; i <= 3; ++i) {
        const float rr = r * static_cast<float>(i) * 0.25f;
        const float a = turn + static_cast<float>(i) * 0.3f;
        std::vector<Point> arc;
        for (int k = 0; k <= 4; ++k) {
            const float b = a + 0.1f * static_cast<float>(k);
            arc.push_back({c.x + cosTurns(b) * rr, c.y + sinTurns(b) * rr});
        }
        layer.stroke(arc, r * 0.03f, r * 0.03f, Fill::solid(straw * 0.62f));
    }
}

}  // namespace zenvi::art::easel
