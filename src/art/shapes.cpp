// Signed distances of the basic shapes, their painting by coverage, and the panel painter.
#include "art/shapes.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zenvi::art {

using platform::Color;
using platform::Pixel;
using platform::Rect;
using platform::Texture;
using platform::Vec2;

namespace {

// Describes shapes as signed distance functions with bounds, negative inside, and paints them into
// textures with soft edges. A fill visits the pixels around the bounds, turns the distance at each
// pixel centre into coverage and blends the colour over what is stored. Texture pixels hold
// straight alpha, while blending works on premultiplied floats. Panels take another path: all
// their layers are combined in floats and stored once. Low y is the bottom throughout, so bounds,
// gradients, lips and shadow offsets must agree on that.
constexpr int kLargestSide = 8192;

float dot(Vec2 a, Vec2 b) {
    return a.x * b.x + a.y * b.y;
}
// Positive when b lies anticlockwise of a, less than a half turn away; arc() relies on this sign.
float cross(Vec2 a, Vec2 b) {
    return a.x * b.y - a.y * b.x;
}
float length(Vec2 v) {
    return std::sqrt(dot(v, v));
}
Vec2 scaled(Vec2 v, float s) {
    return {v.x * s, v.y * s};
}

Rect around(Vec2 centre, float reach) {
    return {centre.x - reach, centre.y - reach, 2.0f * reach, 2.0f * reach};
}

Rect boundsOf(const std::vector<Vec2>& points, float grow) {
    if (points.empty()) return {};
    float minX = points[0].x, maxX = minX, minY = points[0].y, maxY = minY;
    for (const Vec2 p : points) {
        minX = std::min(minX, p.x), maxX = std::max(maxX, p.x);
        minY = std::min(minY, p.y), maxY = std::max(maxY, p.y);
    }
    return {minX - grow, minY - grow, maxX - minX + 2.0f * grow, maxY - minY + 2.0f * grow};
}

Rect unionOf(Rect a, Rect b) {
    const float x0 = std::min(a.x, b.x), y0 = std::min(a.y, b.y);
    const float x1 = std::max(a.x + a.width, b.x + b.width), y1 = std::max(a.y + a.height, b.y + b.height);
    return {x0, y0, x1 - x0, y1 - y0};
}

float segmentDistance(Vec2 p, Vec2 a, Vec2 b) {
    const Vec2 ab = b - a, ap = p - a;
    const float lengthSquared = dot(ab, ab);
    // A segment of no length would divide by zero, so it falls back to the distance from its
    // start, and a capsule with equal ends becomes a disc.
    const float t = lengthSquared > 0.0f ? std::clamp(dot(ap, ab) / lengthSquared, 0.0f, 1.0f) : 0.0f;
    return length(ap - scaled(ab, t));
}

// Distance to the outline of a simple polygon, negative inside (even-odd rule).
float polygonDistance(Vec2 p, const std::vector<Vec2>& v) {
    // Needs at least one point, which polygon() ensures by turning away fewer than three.
    // Distances stay squared until the end, so one square root is enough.
    float nearest = dot(p - v[0], p - v[0]);
    bool inside = false;
    // j trails i by one and starts at the last point, so the closing edge is included.
    for (std::size_t i = 0, j = v.size() - 1; i < v.size(); j = i++) {
        const Vec2 edge = v[j] - v[i], fromStart = p - v[i];
        // The small floor guards against repeated points, whose edge has no length; t then becomes
        // 0.
        const float t = std::clamp(dot(fromStart, edge) / std::max(dot(edge, edge), 1e-12f), 0.0f, 1.0f);
        const Vec2 off = fromStart - scaled(edge, t);
        nearest = std::min(nearest, dot(off, off));
        // Counting a point level with an end as above it makes a ray through a shared corner count
        // properly, and level edges never cross, so the division below cannot be by zero.
        const bool crosses = (p.y >= v[i].y) != (p.y >= v[j].y);
        if (crosses && (v[j].x - v[i].x) * (p.y - v[i].y) / (v[j].y - v[i].y) + v[i].x > p.x)
            inside = !inside;
    }
    const float d = std::sqrt(nearest);
    return inside ? -d : d;
}

float roundedRectDistance(Vec2 p, Rect box, float radius) {
    const Vec2 half{box.width * 0.5f, box.height * 0.5f};
    // Limits the radius to half the shorter side, so a large value gives fully rounded ends
    // instead of a broken outline.
    const float r = std::clamp(radius, 0.0f, std::min(half.x, half.y));
    // The absolute values fold all four corners onto one, measured from the centre of that
    // corner's curve.
    const Vec2 q{std::fabs(p.x - box.x - half.x) - half.x + r, std::fabs(p.y - box.y - half.y) - half.y + r};
    const float outside = length({std::max(q.x, 0.0f), std::max(q.y, 0.0f)});
    // The first term works beyond the corner centres, the second inside them. At the centre of a
    // 100 by 40 box with radius 10, q is (-40, -10), giving 0 - 10 - 10 = -20, the distance to the
    // nearest side.
    return outside + std::min(std::max(q.x, q.y), 0.0f) - r;
}

// Sine on [0, 90] degrees by its series to the ninth power; the error stays below 4e-6.
float sineOfQuarter(float degrees) {
    const float x = degrees * 0.0174532924f;
    const float x2 = x * x;
    // The nested form of the series: 6, 20, 42 and 72 are 2*3, 4*5, 6*7 and 8*9, which build up
    // the factorials.
    return x * (1.0f - x2 / 6.0f * (1.0f - x2 / 20.0f * (1.0f - x2 / 42.0f * (1.0f - x2 / 72.0f))));
}

// Premultiplied colour in single precision, for compositing before a pixel is stored.
struct Premultiplied {
    float r = 0.0f, g = 0.0f, b = 0.0f, a = 0.0f;
};

// Coverage scales the alpha, and the colour follows it: pure red at alpha 0.5 with half coverage
// gives red 0.25 and alpha 0.25.
Premultiplied premultiplied(Color c, float share) {
    const float a = std::clamp(c.a * share, 0.0f, 1.0f);
    return {c.r * a, c.g * a, c.b * a, a};
}

Premultiplied over(Premultiplied top, Premultiplied bottom) {
    const float keep = 1.0f - top.a;
    return {top.r + bottom.r * keep, top.g + bottom.g * keep, top.b + bottom.b * keep,
            top.a + bottom.a * keep};
}

std::uint8_t toByte(float v) {
    // Adding 0.5 rounds to the nearest step, so 0.5 becomes 128; clamping first keeps the value
    // within a byte.
    return static_cast<std::uint8_t>(std::clamp(v, 0.0f, 1.0f) * 255.0f + 0.5f);
}

Premultiplied fromPixel(Pixel p) {
    const float a = static_cast<float>(p.a) / 255.0f;
    return {static_cast<float>(p.r) / 255.0f * a, static_cast<float>(p.g) / 255.0f * a,
            static_cast<float>(p.b) / 255.0f * a, a};
}

Pixel toPixel(Premultiplied c) {
    // A clear pixel has no colour to recover, and dividing by its alpha would fail.
    if (c.a <= 0.0f) return {};
    const float unpremultiply = 1.0f / c.a;
    return {toByte(c.r * unpremultiply), toByte(c.g * unpremultiply), toByte(c.b * unpremultiply), toByte(c.a)};
}

// Calls paint(x, y, centre) for every pixel of the texture that the rectangle touches.
template <class Paint>
void forPixelsIn(Texture& target, Rect area, Paint paint) {
    // The extra pixel on each side leaves room for the soft edge, which reaches half a pixel past
    // the outline. An area from 10 to 20 visits columns 9 to 20. Clamping to the texture lets
    // shapes hang over its edges.
    const int x0 = std::max(0, static_cast<int>(std::floor(area.x)) - 1);
    const int y0 = std::max(0, static_cast<int>(std::floor(area.y)) - 1);
    const int x1 = std::min(target.width(), static_cast<int>(std::ceil(area.x + area.width)) + 1);
    const int y1 = std::min(target.height(), static_cast<int>(std::ceil(area.y + area.height)) + 1);
    for (int y = y0; y < y1; ++y)
        for (int x = x0; x < x1; ++x)
            paint(x, y, Vec2{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f});
}

void blendInto(Texture& target, int x, int y, Premultiplied top) {
    // Returning early leaves uncovered pixels exactly as stored, without a trip through floats and
    // rounding.
    if (top.a <= 0.0f) return;
    target.set(x, y, toPixel(over(top, fromPixel(target.at(x, y)))));
}

Color mix(Color from, Color to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
}

Color lighter(Color c, float amount) {
    // The target carries the colour's own alpha, so only its brightness changes.
    return mix(c, {1.0f, 1.0f, 1.0f, c.a}, amount);
}
Color darker(Color c, float amount) {
    return mix(c, {0.0f, 0.0f, 0.0f, c.a}, amount);
}

// Strength of a soft shadow at a distance from the shape's edge: a smooth step from well inside to `blur`
// out.
float shadowStrength(float distance, float blur) {
    // Full strength holds until half a blur inside the edge and fades to nothing one blur outside;
    // on the edge t is 1/3 and the strength about 0.74. The blur must be above zero, which both
    // callers ensure.
    const float t = std::clamp((distance + 0.5f * blur) / (1.5f * blur), 0.0f, 1.0f);
    return 1.0f - t * t * (3.0f - 2.0f * t);
}

// The layers of a panel at one point, composited before the pixel is stored: shadow, lip, then the
// face with its border (face and border share edge pixels by coverage, so no seam shows between them).
class PanelPainter {
  public:
    // The base extends the body downwards by the lip, with a negative lip counted as none. Half of
    // the gradient goes to each end, so the plain fill colour lies midway up the face.
    PanelPainter(const PanelLook& look, Rect body)
        : look_(look),
          body_(body),
          base_{body.x, body.y - std::max(look.lipHeight, 0.0f), body.width,
                body.height + std::max(look.lipHeight, 0.0f)},
          bottom_(darker(look.fill, look.gradient * 0.5f)),
          top_(lighter(look.fill, look.gradient * 0.5f)),
          radius_(std::clamp(look.cornerRadius, 0.0f, 0.5f * std::min(body.width, body.height))),
          opaqueFace_(look.fill.a >= 1.0f) {}

    Premultiplied at(Vec2 p) const {
        // Used by both the shortcut below and face(). The shortcut's margin of one pixel beyond
        // the border means that the border's coverage is zero and the fill's is full.
        const float d = roundedRectDistance(p, body_, radius_);
        // Well inside an opaque face nothing below shows: most pixels of a large panel stop here.
        if (opaqueFace_ && d < -(look_.borderWidth + 1.0f)) return premultiplied(faceColor(p), 1.0f);
        Premultiplied out;
        // Looking up the distance at a point raised by the offset moves the shadow down by the
        // same amount. It is cast by the body and lip together.
        if (look_.shadowBlur > 0.0f) {
            const float shadowDistance =
                roundedRectDistance(p + Vec2{0.0f, look_.shadowOffset}, base_, radius_);
            out = premultiplied(look_.shadow, shadowStrength(shadowDistance, look_.shadowBlur));
        }
        // The lip is painted as the whole base, not just the visible strip, so no gap can open
        // behind the face's soft edge.
        if (look_.lipHeight > 0.0f)
            out = over(premultiplied(look_.lip, coverage(roundedRectDistance(p, base_, radius_))), out);
        return over(face(p, d), out);
    }

    // The columns [first, last) of the row whose pixel centres lie at `y` where at() gives just the row's face
    // colour: well inside an opaque face, between the corners. One pixel is kept back from the edge of that
    // region so that rounding in the distance can never disagree.
    std::pair<int, int> solidColumns(float y) const {
        if (!opaqueFace_) return {0, 0};
        // One pixel more than the border + 1 at which at() takes its shortcut; change the two
        // together.
        const float margin = look_.borderWidth + 2.0f;
        const float halfHeight = body_.height * 0.5f;
        if (!(std::fabs(y - (body_.y + halfHeight)) < halfHeight - margin)) return {0, 0};
        const float halfWidth = body_.width * 0.5f;
        // Staying clear of the corner curves means the same columns hold for any row that passed
        // the height test.
        const float reach = halfWidth - std::max(radius_, margin) - 1.0f;
        if (reach <= 0.0f) return {0, 0};
        const float centre = body_.x + halfWidth;
        // Picks columns whose centres lie strictly within reach. For a body at x = 10, 100 wide,
        // with radius 8 and border 2, the margin is 4 and reach 41 about 60, giving first 19 and
        // last 101.
        const int first = static_cast<int>(std::floor(centre - reach - 0.5f)) + 1;
        const int last = static_cast<int>(std::ceil(centre + reach - 0.5f));
        return {first, std::max(first, last)};
    }

    // Colour depends on height alone, so x can be 0. The result holds only for columns that
    // solidColumns() returns for this row.
    Premultiplied solidAt(float y) const { return premultiplied(faceColor({0.0f, y}), 1.0f); }

  private:
    Color faceColor(Vec2 p) const {
        // The gradient spans the body without the lip; paintPanel() ensures a height of at least 1
        // for the division.
        return mix(bottom_, top_, std::clamp((p.y - body_.y) / body_.height, 0.0f, 1.0f));
    }

    // The face and its border at a point `d` from the body's edge.
    Premultiplied face(Vec2 p, float d) const {
        const float outer = coverage(d);
        // Moving the edge inwards by the border width gives the fill's share, and the border gets
        // the rest. With a border of 2 at d = -2, outer is 1 and inner 0.5, so each takes half.
        const float inner = look_.borderWidth > 0.0f ? coverage(d + look_.borderWidth) : outer;
        const Premultiplied fill = premultiplied(faceColor(p), inner);
        const Premultiplied edge = premultiplied(look_.border, outer - inner);
        // The shares are added because they cover separate parts of the pixel; over() would turn
        // two opaque halves into an alpha of only 0.75.
        return {fill.r + edge.r, fill.g + edge.g, fill.b + edge.b, fill.a + edge.a};
    }

    PanelLook look_;
    Rect body_;
    Rect base_;  // the body and the lip under it
    Color bottom_;
    Color top_;
    float radius_;  // the body's, so that the lip and shadow follow the same curve
    bool opaqueFace_;
};

int ceilToInt(float v) {
    return static_cast<int>(std::ceil(std::max(v, 0.0f)));
}

}  // namespace

// The bounds must enclose the whole outline, since painting visits only pixels near them and
// anything beyond is cut off.
Shape::Shape(DistanceFunction distance, Rect bounds) : distance_(std::move(distance)), bounds_(bounds) {}

Shape disc(Vec2 centre, float radius) {
    return {[=](Vec2 p) { return length(p - centre) - radius; }, around(centre, radius)};
}

// The width is centred on the radius: radius 10 and width 4 cover distances from 8 to 12.
Shape ring(Vec2 centre, float radius, float width) {
    const float half = width * 0.5f;
    return {[=](Vec2 p) { return std::fabs(length(p - centre) - radius) - half; },
            around(centre, radius + half)};
}

Shape capsule(Vec2 from, Vec2 to, float radius) {
    return {[=](Vec2 p) { return segmentDistance(p, from, to) - radius; }, boundsOf({from, to}, radius)};
}

Shape polyline(std::vector<Vec2> points, float radius) {
    // Taken before the points are moved into the function below, which leaves the vector unusable
    // for this.
    const Rect bounds = boundsOf(points, radius);
    return {[points = std::move(points), radius](Vec2 p) {
                // Without points the distance is huge and nothing is painted; a single point gives
                // a disc.
                float nearest = points.empty() ? 1e9f : length(p - points[0]);
                for (std::size_t i = 1; i < points.size(); ++i)
                    nearest = std::min(nearest, segmentDistance(p, points[i - 1], points[i]));
                return nearest - radius;
            },
            bounds};
}

Shape polygon(std::vector<Vec2> points, float roundness) {
    // Fewer than three points enclose nothing, so this shape is far from everywhere and paints
    // nothing. Otherwise roundness grows the outline outwards, and the bounds grow with it.
    if (points.size() < 3) return {[](Vec2) { return 1e9f; }, Rect{}};
    const Rect bounds = boundsOf(points, roundness);
    return {
        [points = std::move(points), roundness](Vec2 p) { return polygonDistance(p, points) - roundness; },
        bounds};
}

Shape roundedRect(Rect box, float cornerRadius) {
    return {[=](Vec2 p) { return roundedRectDistance(p, box, cornerRadius); }, box};
}

Shape arc(Vec2 centre, float radius, float width, float fromDegrees, float sweepDegrees) {
    if (sweepDegrees >= 360.0f) return ring(centre, radius, width);
    const Vec2 start = direction(fromDegrees), end = direction(fromDegrees + sweepDegrees);
    const Vec2 startPoint = centre + scaled(start, radius), endPoint = centre + scaled(end, radius);
    const float half = width * 0.5f;
    // The two sign tests can only describe a wedge of up to a half turn, so larger sweeps test the
    // remaining gap. For 0 to 270 degrees, a point at 315 lies in the gap and is rejected.
    const bool wide = sweepDegrees > 180.0f;
    return {[=](Vec2 p) {
                const Vec2 v = p - centre;
                // Within the sweep when anticlockwise of the start and clockwise of the end (or, for
                // sweeps past a half turn, when not within the gap that is left).
                const bool within = wide ? !(cross(end, v) > 0.0f && cross(v, start) > 0.0f)
                                         : cross(start, v) >= 0.0f && cross(v, end) >= 0.0f;
                if (within) return std::fabs(length(v) - radius) - half;
                // Outside the sweep the nearer end point counts, which gives round caps reaching
                // half a width past the given angles.
                return std::min(length(p - startPoint), length(p - endPoint)) - half;
            },
            around(centre, radius + half)};
}

Shape unite(Shape a, Shape b) {
    const Rect bounds = unionOf(a.bounds(), b.bounds());
    return {[a = std::move(a), b = std::move(b)](Vec2 p) { return std::min(a.distance(p), b.distance(p)); },
            bounds};
}

Shape subtract(Shape from, Shape cut) {
    // Cutting never adds area, so the first shape's bounds are enough. A point 5 inside it and 2
    // inside the cut gets max(-5, 2) = 2, which is outside.
    const Rect bounds = from.bounds();
    return {[from = std::move(from), cut = std::move(cut)](Vec2 p) {
                return std::max(from.distance(p), -cut.distance(p));
            },
            bounds};
}

Vec2 direction(float degrees) {
    // The remainder keeps the sign of its input, so negative angles are raised by a full turn.
    float turned = std::fmod(degrees, 360.0f);
    if (turned < 0.0f) turned += 360.0f;
    // A tiny negative angle can round up to exactly 360 above; the limit keeps it in the last
    // quadrant, where it still points along x. For 120 degrees the quadrant is 1 and the rest 30,
    // giving about (-0.5, 0.87).
    const int quadrant = std::min(static_cast<int>(turned / 90.0f), 3);
    const float within = turned - 90.0f * static_cast<float>(quadrant);
    const float s = sineOfQuarter(within), c = sineOfQuarter(90.0f - within);
    switch (quadrant) {
        case 0:
            return {c, s};
        case 1:
            return {-s, c};
        case 2:
            return {-c, -s};
        default:
            return {s, -c};
    }
}

float coverage(float distance) {
    // A ramp one pixel wide: 0.5 when the outline passes through the pixel centre, full from half
    // a pixel inside, none from half a pixel outside.
    return std::clamp(0.5f - distance, 0.0f, 1.0f);
}

void fill(Texture& target, const Shape& shape, Color color) {
    forPixelsIn(target, shape.bounds(), [&](int x, int y, Vec2 centre) {
        blendInto(target, x, y, premultiplied(color, coverage(shape.distance(centre))));
    });
    target.markChanged();
}

void fillGradient(Texture& target, const Shape& shape, Color bottom, Color top) {
    const Rect area = shape.bounds();
    forPixelsIn(target, area, [&](int x, int y, Vec2 centre) {
        // The gradient runs over the shape's bounds, not the texture; bounds of no height take the
        // bottom colour instead of dividing by zero.
        const float t = area.height > 0.0f ? std::clamp((centre.y - area.y) / area.height, 0.0f, 1.0f) : 0.0f;
        blendInto(target, x, y, premultiplied(mix(bottom, top, t), coverage(shape.distance(centre))));
    });
    target.markChanged();
}

void softShadow(Texture& target, const Shape& shape, float blur, Color color) {
    // At least one pixel, so shadowStrength() never divides by zero. The bounds grow by the same
    // reach because the shadow fades out exactly there.
    const float reach = std::max(blur, 1.0f);
    const Rect b = shape.bounds();
    const Rect area{b.x - reach, b.y - reach, b.width + 2.0f * reach, b.height + 2.0f * reach};
    forPixelsIn(target, area, [&](int x, int y, Vec2 centre) {
        blendInto(target, x, y, premultiplied(color, shadowStrength(shape.distance(centre), reach)));
    });
    target.markChanged();
}

Insets panelInsets(const PanelLook& look) {
    const float blur = look.shadowBlur > 0.0f ? look.shadowBlur : 0.0f;
    // Without blur at() draws no shadow, so its offset needs no room. A lip of 4, blur 6 and
    // offset 3 give 6 at each side, 13 below and 3 above.
    const float drop = blur > 0.0f ? look.shadowOffset : 0.0f;
    return {ceilToInt(blur), ceilToInt(blur), ceilToInt(look.lipHeight + drop + blur),
            ceilToInt(blur - drop)};
}

Texture paintPanel(int width, int height, const PanelLook& look) {
    // The limits apply to the body alone; the insets are added on top. A size out of range returns
    // a default texture.
    if (width < 1 || height < 1 || width > kLargestSide || height > kLargestSide) return {};
    const Insets in = panelInsets(look);
    Texture texture(width + in.left + in.right, height + in.bottom + in.top);
    // The body starts after the left and bottom insets, which leave space for the shadow and lip.
    const PanelPainter painter(look, {static_cast<float>(in.left), static_cast<float>(in.bottom),
                                      static_cast<float>(width), static_cast<float>(height)});
    // Row by row: the edges pixel by pixel, the plain middle of the face in one colour.
    for (int y = 0; y < texture.height(); ++y) {
        const float rowCentre = static_cast<float>(y) + 0.5f;
        const auto [first, last] = painter.solidColumns(rowCentre);
        const Pixel solid = toPixel(painter.solidAt(rowCentre));
        for (int x = 0; x < texture.width(); ++x) {
            const bool plain = x >= first && x < last;
            // Each pixel is overwritten, not blended, and the shared row colour matches what at()
            // would return, so the shortcut leaves no visible change at its ends.
            texture.set(x, y, plain ? solid : toPixel(painter.at({static_cast<float>(x) + 0.5f, rowCentre})));
        }
    }
    texture.markChanged();
    return texture;
}

}  // namespace zenvi::art
