// Signed distances of the painter's shapes and their coverage of each pixel along a row.
#include "art/paint_shapes.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "art/paint_noise.h"
#include "art/paint_foliage.h"

namespace zenvi::art::easel {
namespace {

float length(float x, float y) { return std::sqrt(x * x + y * y); }

}  // namespace

// Works out the pixel box and row range that paintRow relies on, then stores the shape. Each shape
// method ends here, after setting its numbers and its bounds in world units.
void ShapeLayer::place(Shape s) {
    // Cover fades to nothing half an edge width outside the outline, so this margin leaves room
    // for the whole soft edge.
    const float margin = s.fill.soft + 2.0f * frame_.pixel();
    const float px = frame_.pixel();
    // The pixel box is half-open: x1 and y1 are one past the last pixel. With pixels of 0.01 and
    // no softness, bounds of 0.255 to 0.305 give x0 = 23 and x1 = 34. Clamping to the frame keeps
    // paintRow from indexing outside the image.
    s.x0 = std::max(0, static_cast<int>(std::floor((s.minX - margin) / px)));
    s.x1 = std::min(frame_.width, static_cast<int>(std::ceil((s.maxX + margin) / px)) + 1);
    s.y0 = std::max(0, static_cast<int>(std::floor((s.minY - margin) / px)));
    s.y1 = std::min(frame_.height, static_cast<int>(std::ceil((s.maxY + margin) / px)) + 1);
    // Dropped shapes must leave before the row range is touched, or the layer would claim rows it
    // has nothing to paint in.
    if (s.x0 >= s.x1 || s.y0 >= s.y1 || s.fill.alpha <= 0.0f) return;
    if (s.fill.windowWidth > 0.0f && s.fill.windowHeight > 0.0f) {
        // Reciprocals kept at the end of the numbers, so the window grid costs no division per pixel.
        s.p[23] = 1.0f / s.fill.windowWidth;
        s.p[24] = 1.0f / s.fill.windowHeight;
        // The size of a pixel measured in window cells, which windowAt uses as the width of a
        // pane's soft edge: pixels of 0.01 and cells of 0.05 give 0.2.
        s.p[25] = frame_.pixel() * s.p[23];
        s.p[26] = frame_.pixel() * s.p[24];
    } else {
        // colourAt looks only at the width to decide on windows, so a fill with just one of the
        // two sizes must lose it here.
        s.fill.windowWidth = 0.0f;
    }
    if (shapes_.empty()) {
        bottom_ = s.y0;
        top_ = s.y1;
    } else {
        bottom_ = std::min(bottom_, s.y0);
        top_ = std::max(top_, s.y1);
    }
    // The order of the list is the order of painting: a later shape lies in front of an earlier
    // one.
    shapes_.push_back(s);
}

void ShapeLayer::disc(Point c, float r, const Fill& fill) {
    Shape s{Form::Disc, fill};
    s.p[0] = c.x, s.p[1] = c.y, s.p[2] = r;
    s.minX = c.x - r, s.maxX = c.x + r, s.minY = c.y - r, s.maxY = c.y + r;
    place(s);
}

void ShapeLayer::ellipse(Point c, float rx, float ry, const Fill& fill) {
    Shape s{Form::Ellipse, fill};
    // The distance divides by both radii, so neither may be zero.
    s.p[0] = c.x, s.p[1] = c.y, s.p[2] = std::max(rx, 1e-5f), s.p[3] = std::max(ry, 1e-5f);
    s.minX = c.x - rx, s.maxX = c.x + rx, s.minY = c.y - ry, s.maxY = c.y + ry;
    place(s);
}

void ShapeLayer::box(Point low, Point high, float cornerRadius, const Fill& fill) {
    Shape s{Form::Box, fill};
    const float halfW = (high.x - low.x) * 0.5f;
    const float halfH = (high.y - low.y) * 0.5f;
    s.p[0] = (low.x + high.x) * 0.5f, s.p[1] = (low.y + high.y) * 0.5f;
    // A corner can be no rounder than half the shorter side: a box of 0.4 by 0.2 asked for 0.3
    // gets 0.1. This needs low to be no greater than high on either axis, since std::clamp
    // requires ordered limits.
    s.p[2] = halfW, s.p[3] = halfH, s.p[4] = std::clamp(cornerRadius, 0.0f, std::min(halfW, halfH));
    s.minX = low.x, s.maxX = high.x, s.minY = low.y, s.maxY = high.y;
    place(s);
}

void ShapeLayer::polygon(std::initializer_list<Point> corners, const Fill& fill) {
    polygon(std::vector<Point>(corners), fill);
}

// The corners must form a convex outline, in either turning direction, because the inside is taken
// as the overlap of the edges' half-planes. Corners after the eighth are ignored, and fewer than
// three draw nothing.
void ShapeLayer::polygon(const std::vector<Point>& corners, const Fill& fill) {
    const std::size_t n = std::min<std::size_t>(corners.size(), 8);
    if (n < 3) return;
    // Twice the signed area, positive when the corners run counter-clockwise with y upwards. Its
    // sign turns the normals outward: for (0,0), (1,0), (1,1) the sum is 1, and the first edge
    // gets the normal (0,-1), pointing down and out.
    float area = 0.0f;
    for (std::size_t i = 0; i < n; ++i) {
        const Point a = corners[i];
        const Point b = corners[(i + 1) % n];
        area += a.x * b.y - b.x * a.y;
    }
    const float turn = area >= 0.0f ? 1.0f : -1.0f;
    Shape s{Form::Polygon, fill};
    s.minX = s.maxX = corners[0].x;
    s.minY = s.maxY = corners[0].y;
    for (std::size_t i = 0; i < n; ++i) {
        const Point a = corners[i];
        const Point b = corners[(i + 1) % n];
        // The outward normal of each edge and its offset: the distance is the largest of the planes'.
        float nx = (b.y - a.y) * turn;
        float ny = -(b.x - a.x) * turn;
        const float len = length(nx, ny);
        // A repeated corner makes an edge without length, which has no normal and would divide by
        // zero. The next edge starts at the same point, so the bounds lose nothing.
        if (len <= 0.0f) continue;
        nx /= len, ny /= len;
        s.p[s.edges * 3] = nx, s.p[s.edges * 3 + 1] = ny, s.p[s.edges * 3 + 2] = nx * a.x + ny * a.y;
        ++s.edges;
        s.minX = std::min(s.minX, a.x), s.maxX = std::max(s.maxX, a.x);
        s.minY = std::min(s.minY, a.y), s.maxY = std::max(s.maxY, a.y);
    }
    if (s.edges >= 3) place(s);
}

void ShapeLayer::capsule(Point a, Point b, float ra, float rb, const Fill& fill) {
    Shape s{Form::Capsule, fill};
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    s.p[0] = a.x, s.p[1] = a.y, s.p[2] = dx, s.p[3] = dy;
    // The squared length is a divisor in the distance. With both ends at one point the floor keeps
    // it above zero, and the capsule becomes a disc of radius ra.
    s.p[4] = std::max(dx * dx + dy * dy, 1e-12f), s.p[5] = ra, s.p[6] = rb;
    const float r = std::max(ra, rb);
    s.minX = std::min(a.x, b.x) - r, s.maxX = std::max(a.x, b.x) + r;
    s.minY = std::min(a.y, b.y) - r, s.maxY = std::max(a.y, b.y) + r;
    place(s);
}

// Lays a chain of capsules whose round ends close the joints. The width changes by point number,
// not by length: five points going from 0.04 to 0 give a second piece from 0.03 to 0.02.
void ShapeLayer::stroke(const std::vector<Point>& points, float ra, float rb, const Fill& fill) {
    if (points.size() < 2) return;
    const float steps = static_cast<float>(points.size() - 1);
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        const float from = lerp(ra, rb, static_cast<float>(i) / steps);
        const float to = lerp(ra, rb, static_cast<float>(i + 1) / steps);
        capsule(points[i], points[i + 1], from, to, fill);
    }
}

void ShapeLayer::glow(Point c, float radius, Rgb colour, float strength) {
    Fill fill = Fill::solid(colour);
    fill.alpha = strength;
    fill.additive = true;
    Shape s{Form::Glow, fill};
    s.p[0] = c.x, s.p[1] = c.y, s.p[2] = std::max(radius, 1e-5f);
    s.minX = c.x - radius, s.maxX = c.x + radius, s.minY = c.y - radius, s.maxY = c.y + radius;
    place(s);
}

// Negative inside, zero on the outline and positive outside, in world units. The edge softness and
// the rim both depend on that sign and scale.
float ShapeLayer::distance(const Shape& s, float x, float y) const {
    const auto& p = s.p;
    switch (s.form) {
        case Form::Disc:
        case Form::Glow:
            return length(x - p[0], y - p[1]) - p[2];
        case Form::Ellipse: {
            const float qx = (x - p[0]) / p[2];
            const float qy = (y - p[1]) / p[3];
            const float k0 = length(qx, qy);
            const float k1 = length(qx / p[2], qy / p[3]);
            // An estimate that is exact when both radii are equal. At the very centre k1 is zero,
            // so the depth to the nearest edge is given directly.
            return k1 > 0.0f ? k0 * (k0 - 1.0f) / k1 : -std::min(p[2], p[3]);
        }
        case Form::Box: {
            // Measures to a box shrunk by the corner radius, then takes the radius off again,
            // which rounds the corners. For half sizes 0.2 and 0.1 with radius 0.05, the centre
            // gives -0.05 - 0.05 = -0.1.
            const float qx = std::fabs(x - p[0]) - p[2] + p[4];
            const float qy = std::fabs(y - p[1]) - p[3] + p[4];
            const float outside = length(std::max(qx, 0.0f), std::max(qy, 0.0f));
            return outside + std::min(std::max(qx, qy), 0.0f) - p[4];
        }
        case Form::Polygon: {
            float d = -1e9f;
            for (int i = 0; i < s.edges; ++i) d = std::max(d, p[i * 3] * x + p[i * 3 + 1] * y - p[i * 3 + 2]);
            return d;
        }
        case Form::Capsule: {
            const float ax = x - p[0];
            const float ay = y - p[1];
            // The nearest point along the axis, held between the two ends; the radius is blended
            // at the same place.
            const float t = std::clamp((ax * p[2] + ay * p[3]) / p[4], 0.0f, 1.0f);
            return length(ax - p[2] * t, ay - p[3] * t) - lerp(p[5], p[6], t);
        }
    }
    return 1e9f;
}

Rgb ShapeLayer::colourAt(const Shape& s, float x, float y, float d) const {
    const Fill& f = s.fill;
    // A range set in the fill lets several shapes share one gradient by height; otherwise it runs
    // over the shape's own bounds.
    const bool ownRange = f.gradientHigh > f.gradientLow;
    const float low = ownRange ? f.gradientLow : s.minY;
    const float high = ownRange ? f.gradientHigh : s.maxY;
    Rgb c = high > low ? mix(f.bottom, f.top, clamp01((y - low) / (high - low))) : f.top;
    float light = 1.0f;
    if (f.shade != 0.0f) {
        // Position within the bounds, from -1 to 1 each way. With shade 0.5 and light from the
        // left, the top left corner gets 1 + 0.5 * (0.6 + 0.35) = 1.475.
        const float ox = (x - (s.minX + s.maxX) * 0.5f) / std::max((s.maxX - s.minX) * 0.5f, 1e-6f);
        const float oy = (y - (s.minY + s.maxY) * 0.5f) / std::max((s.maxY - s.minY) * 0.5f, 1e-6f);
        light += f.shade * (0.6f * oy - (f.lightFromRight ? -0.35f : 0.35f) * ox);
    }
    // Strongest at the outline, where d is zero, and gone at a depth of rimWidth.
    if (f.rim != 0.0f) light -= f.rim * (1.0f - smoothstep(0.0f, f.rimWidth, -d));
    if (f.grain != 0.0f) light += f.grain * (noise2(x / f.grainScale, y / f.grainScale, seed_) - 0.5f);
    if (f.foliage > 0.0f) light *= 0.45f + 0.6f * crownAt(x, y, f.foliage, f.foliageSeed).light;
    // Windows come last, so a lit pane keeps its own brightness while the wall around it carries
    // the shading.
    if (f.windowWidth > 0.0f) return windowAt(s, x, y, c * light);
    return c * light;
}

Rgb ShapeLayer::windowAt(const Shape& s, float x, float y, Rgb wall) const {
    const Fill& f = s.fill;
    const float u = (x - s.minX) * s.p[23];
    // The grid starts 0.3 of a cell above the base, leaving plain wall below the first row of
    // windows.
    const float v = (y - s.minY) * s.p[24] - 0.3f;
    const std::int32_t iu = floorToInt(u);
    const std::int32_t iv = floorToInt(v);
    const float fu = u - static_cast<float>(iu);
    const float fv = v - static_cast<float>(iv);
    // Window panes fill the middle of each cell; their edges are anti-aliased like any shape's.
    // No windows in the strip along each side and the top, so buildings keep a solid outline.
    if (iv < 0 || u < 0.4f || x > s.maxX - f.windowWidth * 0.35f || y > s.maxY - f.windowHeight * 0.6f) return wall;
    // A pane reaches 0.32 of a cell either side of the middle, from 0.18 to 0.82. Dividing by the
    // pixel size in cells puts cover at one half exactly on its edge.
    const float inU = clamp01((0.32f - std::fabs(fu - 0.5f)) / s.p[25] + 0.5f);
    const float inV = clamp01((0.3f - std::fabs(fv - 0.5f)) / s.p[26] + 0.5f);
    if (inU <= 0.0f || inV <= 0.0f) return wall;
    // The value depends only on the cell and the seed, so a whole pane is lit or dark together.
    // Brightness uses another seed, since values that passed the test all lie below windowsLit.
    const float pick = latticeValue(iu, iv, f.windowSeed);
    const Rgb pane = pick < f.windowsLit ? f.windowLight * (0.75f + 0.35f * latticeValue(iu, iv, f.windowSeed + 1u))
                                         : wall * 0.55f + Rgb{0.02f, 0.03f, 0.06f};
    return mix(wall, pane, inU * inV);
}

void ShapeLayer::paintRow(Image& image, int y) const {
    // Shapes are worked front to back. Each pixel keeps how much of what lies behind still shows
    // through and what has been laid over it; once solid shapes cover a pixel, the shapes behind it
    // are not worked out at all. The result is the same as painting back to front.
    int lo = frame_.width;
    int hi = 0;
    for (const Shape& s : shapes_) {
        if (y < s.y0 || y >= s.y1) continue;
        lo = std::min(lo, s.x0);
        hi = std::max(hi, s.x1);
    }
    // With no shape in this row, the image stays as it was.
    if (lo >= hi) return;
    const std::size_t span = static_cast<std::size_t>(hi - lo);
    std::vector<Rgb> through(span, Rgb{1.0f, 1.0f, 1.0f});
    std::vector<Rgb> laid(span);
    std::vector<std::uint8_t> covered(span, 0);
    const float wy = frame_.worldY(y);
    const float px = frame_.pixel();
    // Under this share, light of up to 1 from behind adds less than 1/1024 to a channel.
    constexpr float kHidden = 1.0f / 1024.0f;
    for (auto it = shapes_.rbegin(); it != shapes_.rend(); ++it) {
        const Shape& s = *it;
        if (y < s.y0 || y >= s.y1) continue;
        // An edge is at least one pixel wide. With softness 0.04, a point 0.01 outside the outline
        // gets 0.5 - 0.25 = 0.25 cover.
        const float perEdge = 1.0f / std::max(px, s.fill.soft);
        const float perRadius = s.form == Form::Glow ? 1.0f / s.p[2] : 0.0f;
        for (int x = s.x0; x < s.x1; ++x) {
            const std::size_t i = static_cast<std::size_t>(x - lo);
            if (covered[i] != 0) continue;
            const float wx = frame_.worldX(x);
            const float d = distance(s, wx, wy);
            float cover;
            if (s.form == Form::Glow) {
                // Falls from 1 at the centre to 0 at the radius, squared for a gentle end: halfway
                // out it is 0.25.
                const float fade = clamp01(-d * perRadius);
                cover = fade * fade;
            } else {
                cover = clamp01(0.5f - d * perEdge);
            }
            if (cover <= 0.0f) continue;
            const float a = cover * s.fill.alpha;
            const Rgb c = s.form == Form::Glow ? s.fill.top : colourAt(s, wx, wy, d);
            Rgb& keep = through[i];
            if (s.fill.multiply) {
                // Tints what lies behind without laying any colour: a channel of 0.5 at strength
                // 0.4 lets 0.8 through.
                keep = keep * Rgb{1.0f - a + a * c.r, 1.0f - a + a * c.g, 1.0f - a + a * c.b};
            } else {
                // Weighted by what the shapes in front let through, so this must come before keep
                // is reduced. Behind a 0.6 opaque shape, a solid one adds 0.4 of its colour.
                // Additive light leaves keep alone, hiding nothing.
                laid[i] = laid[i] + keep * c * a;
                if (!s.fill.additive) keep = keep * (1.0f - a);
            }
            // All three channels must be spent, because a multiplying colour may block one and
            // pass the others.
            if (keep.r < kHidden && keep.g < kHidden && keep.b < kHidden) covered[i] = 1;
        }
    }
    Rgb* row = image.row(y);
    for (int x = lo; x < hi; ++x) {
        const std::size_t i = static_cast<std::size_t>(x - lo);
        row[x] = row[x] * through[i] + laid[i];
    }
}

// Half-open like each shape's own rows: the second number is one past the last row to paint.
std::pair<int, int> ShapeLayer::rows() const { return {bottom_, top_}; }

}  // namespace zenvi::art::easel
