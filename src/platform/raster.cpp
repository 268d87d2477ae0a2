// Scanline painting of textured parallelograms with straight-alpha blending.
#include "platform/raster.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <optional>

#include "platform/bilinear_row.h"
#include "platform/texel_blend.h"

namespace zenvi::platform {

namespace {

int toUnit256(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 256.0f)); }

Tint tintOf(Color c) { return {toUnit256(c.r), toUnit256(c.g), toUnit256(c.b), toUnit256(c.a)}; }

// Maps a screen point to (u, v) in 0..1 over the quad's two edges from its first corner.
struct Mapping {
    Vec2 origin, edgeU, edgeV;
    float det;

    void at(float x, float y, float& u, float& v) const {
        const float dx = x - origin.x, dy = y - origin.y;
        u = (dx * edgeV.y - dy * edgeV.x) / det;
        v = (edgeU.x * dy - edgeU.y * dx) / det;
    }
};

bool near(float value, float target) { return std::fabs(value - target) < 1e-3f; }

// A texel per pixel along the screen axes, in either order and direction: a plain or quarter-turned copy.
bool isExactCopy(const DrawQuad& quad) {
    const Vec2 eu = quad.corners[1] - quad.corners[0];
    const Vec2 ev = quad.corners[3] - quad.corners[0];
    const float w = quad.source.width, h = quad.source.height;
    const bool straight = near(std::fabs(eu.x), w) && near(eu.y, 0) && near(ev.x, 0) && near(std::fabs(ev.y), h);
    const bool turned = near(eu.x, 0) && near(std::fabs(eu.y), w) && near(std::fabs(ev.x), h) && near(ev.y, 0);
    return straight || turned;
}

}  // namespace

ChannelMap ChannelMap::identity() {
    ChannelMap map;
    for (int v = 0; v < 256; ++v) map.r[v] = map.g[v] = map.b[v] = map.a[v] = static_cast<std::uint8_t>(v);
    return map;
}

bool ChannelMap::hidesAll() const {
    const auto flat = [](const std::array<std::uint8_t, 256>& t) { return std::all_of(t.begin(), t.end(), [&](std::uint8_t v) { return v == t[0]; }); };
    return flat(r) && flat(g) && flat(b);
}

ChannelMap ChannelMap::then(const ChannelMap& after) const {
    ChannelMap map;
    for (int v = 0; v < 256; ++v) map.r[v] = after.r[r[v]], map.g[v] = after.g[g[v]], map.b[v] = after.b[b[v]], map.a[v] = after.a[a[v]];
    return map;
}

ChannelMap plainQuadMap(Color color) {
    const Tint tint = tintOf(color);
    if (tint.a >= 256) {
        const auto c = [](int v) { return static_cast<std::uint8_t>(std::min(v, 255)); };
        ChannelMap map;
        map.r.fill(c(tint.r)), map.g.fill(c(tint.g)), map.b.fill(c(tint.b)), map.a.fill(255);
        return map;
    }
    return solidBlend(Pixel{255, 255, 255, 255}, tint);
}

PixelRect quadArea(const DrawQuad& quad, PixelRect clip) {
    float minX = quad.corners[0].x, maxX = minX, minY = quad.corners[0].y, maxY = minY;
    for (const Vec2& c : quad.corners) {
        minX = std::min(minX, c.x), maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y), maxY = std::max(maxY, c.y);
    }
    if (!(minX <= maxX) || !(minY <= maxY)) return {};
    // Held to ints' reach while still floats: a corner far off (a text scaled a trillion times) does not fit one.
    const auto within = [](float v) { return std::clamp(v, -1.0f, 1e7f); };
    const int x0 = static_cast<int>(std::floor(within(minX)));
    const int y0 = static_cast<int>(std::floor(within(minY)));
    const int x1 = static_cast<int>(std::ceil(within(maxX)));
    const int y1 = static_cast<int>(std::ceil(within(maxY)));
    return intersect({x0, y0, x1 - x0, y1 - y0}, clip);
}

PixelRect intersect(PixelRect a, PixelRect b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    if (x1 <= x0 || y1 <= y0) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

void clearArea(const PaintTarget& frame, PixelRect clip, Pixel color) {
    const PixelRect area = intersect(clip, frame.held());
    for (int y = area.y; y < area.y + area.height; ++y) {
        Pixel* row = frame.row(y);
        std::fill(row + area.x, row + area.x + area.width, color);
    }
}

namespace {

// The pixels x (centres at x + 0.5) of a row for which a linear value f0 + df·x lies in [0, 1).
struct Range {
    int first;
    int end;
};

Range insideUnit(float f0, float df) {
    constexpr int kFar = 1 << 28;
    if (df == 0.0f) return f0 >= 0.0f && f0 < 1.0f ? Range{-kFar, kFar} : Range{0, 0};
    const float a = -f0 / df, b = (1.0f - f0) / df;
    if (df > 0.0f) return {static_cast<int>(std::ceil(std::max(a, -1e8f))), static_cast<int>(std::ceil(std::min(b, 1e8f)))};
    return {static_cast<int>(std::floor(std::max(b, -1e8f))) + 1, static_cast<int>(std::floor(std::min(a, 1e8f))) + 1};
}

bool insideQuad(const Mapping& m, int x, int y) {
    float u, v;
    m.at(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f, u, v);
    return u >= 0.0f && u < 1.0f && v >= 0.0f && v < 1.0f;
}

// The row's span inside the quad and the area, trimmed where rounding let in a pixel just outside.
Range rowSpan(const Mapping& m, float du, float dv, int y, PixelRect area) {
    float u0, v0;
    m.at(0.5f, static_cast<float>(y) + 0.5f, u0, v0);
    const Range ru = insideUnit(u0, du), rv = insideUnit(v0, dv);
    Range r{std::max({ru.first, rv.first, area.x}), std::min({ru.end, rv.end, area.x + area.width})};
    while (r.first < r.end && !insideQuad(m, r.first, y)) ++r.first;
    while (r.end > r.first && !insideQuad(m, r.end - 1, y)) --r.end;
    return r;
}

// Texels copied upright, left to right: runs of opaque texels under no tint are copied whole, the same
// pixels as blending each of them.
void paintUprightRow(Pixel* out, const Pixel* texels, int count, bool plain, const Tint& tint) {
    int i = 0;
    while (i < count) {
        int run = i;
        if (plain)
            while (run < count && texels[run].a == 255) ++run;
        if (run > i) std::memcpy(out + i, texels + i, sizeof(Pixel) * static_cast<std::size_t>(run - i));
        for (i = run; i < count && !(plain && texels[i].a == 255); ++i)
            if (texels[i].a != 0) blend(out[i], texels[i], tint);
    }
}

// A texel per pixel: integer steps through the texture.
void paintExactRow(Pixel* row, Range span, const Texture& tex, const Rect& src, float u, float v, int stepX,
                   int stepY, const Tint& tint) {
    const int x0 = static_cast<int>(src.x), y0 = static_cast<int>(src.y);
    const int w = static_cast<int>(src.width), h = static_cast<int>(src.height);
    int tx = std::clamp(static_cast<int>(std::floor(src.x + u * src.width)), x0, x0 + w - 1);
    int ty = std::clamp(static_cast<int>(std::floor(src.y + v * src.height)), y0, y0 + h - 1);
    const Pixel* texels = tex.pixels().data();
    const int texWidth = tex.width();
    const bool plain = isPlainTint(tint);
    if (stepX == 1 && stepY == 0) return paintUprightRow(row + span.first, texels + static_cast<std::size_t>(ty) * texWidth + tx, span.end - span.first, plain, tint);
    for (int x = span.first; x < span.end; ++x, tx += stepX, ty += stepY) {
        const Pixel texel = texels[static_cast<std::size_t>(ty) * texWidth + tx];
        if (plain && texel.a == 255) row[x] = texel;
        else blend(row[x], texel, tint);
    }
}

// A plain colour: filled when opaque, blended otherwise. A translucent colour is the same blend for every
// pixel, so each channel's result is looked up by the value below it.
void paintSolidRow(Pixel* row, Range span, const Tint& tint, const std::optional<ChannelMap>& translucent) {
    if (!translucent) {
        const auto c = [](int v) { return static_cast<std::uint8_t>(std::min(v, 255)); };
        std::fill(row + span.first, row + span.end, Pixel{c(tint.r), c(tint.g), c(tint.b), 255});
        return;
    }
    const ChannelMap& map = *translucent;
    for (int x = span.first; x < span.end; ++x) row[x] = map(row[x]);
}

// Bilinear samples stepped in 16.16 fixed point, held within the source rectangle so that a sprite of
// a shared texture never bleeds its neighbours in.
SampleSteps sampleSteps(const Texture& tex, const Rect& src, float u, float v, float du, float dv) {
    constexpr float kOne = 65536.0f;
    return {static_cast<std::int64_t>(std::floor((src.x + u * src.width - 0.5f) * kOne)),
            static_cast<std::int64_t>(std::floor((src.y + v * src.height - 0.5f) * kOne)),
            static_cast<std::int64_t>(std::lround(du * src.width * kOne)),
            static_cast<std::int64_t>(std::lround(dv * src.height * kOne)),
            std::max(0, static_cast<int>(src.x)),
            std::min(tex.width(), static_cast<int>(src.x + src.width)) - 1,
            std::max(0, static_cast<int>(src.y)),
            std::min(tex.height(), static_cast<int>(src.y + src.height)) - 1};
}

}  // namespace

void paintQuad(const PaintTarget& frame, PixelRect clip, const DrawQuad& quad) { paintQuad(frame, clip, quad, clip); }

void paintQuad(const PaintTarget& frame, PixelRect clip, const DrawQuad& quad, PixelRect reach) {
    const PixelRect area = quadArea(quad, intersect(clip, frame.held()));
    if (area.width <= 0) return;
    Mapping map{quad.corners[0], quad.corners[1] - quad.corners[0], quad.corners[3] - quad.corners[0], 0.0f};
    map.det = map.edgeU.x * map.edgeV.y - map.edgeU.y * map.edgeV.x;
    if (!(std::fabs(map.det) > 1e-6f)) return;
    const Texture* tex = quad.texture.get();
    if (tex && (tex->empty() || quad.source.width < 1.0f || quad.source.height < 1.0f ||
                quad.source.x < 0.0f || quad.source.y < 0.0f || quad.source.x + quad.source.width > tex->width() ||
                quad.source.y + quad.source.height > tex->height()))
        return;
    const bool exact = tex && isExactCopy(quad);
    const Tint tint = tintOf(quad.tint);
    const float du = map.edgeV.y / map.det, dv = -map.edgeU.y / map.det;
    const int stepX = static_cast<int>(std::lround(du * quad.source.width));
    const int stepY = static_cast<int>(std::lround(dv * quad.source.height));
    std::optional<ChannelMap> translucent;
    if (!tex && tint.a < 256) translucent = solidBlend(Pixel{255, 255, 255, 255}, tint);
    const PixelRect whole = quadArea(quad, reach);
    for (int y = area.y; y < area.y + area.height; ++y) {
        const Range span = rowSpan(map, du, dv, y, area);
        if (span.first >= span.end) continue;
        Pixel* row = frame.row(y);
        float u, v;
        if (exact) {
            map.at(static_cast<float>(span.first) + 0.5f, static_cast<float>(y) + 0.5f, u, v);
            paintExactRow(row, span, *tex, quad.source, u, v, stepX, stepY, tint);
            continue;
        }
        if (!tex) {
            paintSolidRow(row, span, tint, translucent);
            continue;
        }
        // Samples step from where the row enters the reach, so a pixel gets the same sample however the
        // paint around it is clipped. A clip that starts with the reach starts every row there too.
        int start = span.first;
        if (area.x > whole.x)
            if (const Range from = rowSpan(map, du, dv, y, whole); from.first < from.end && from.first <= span.first) start = from.first;
        map.at(static_cast<float>(start) + 0.5f, static_cast<float>(y) + 0.5f, u, v);
        SampleSteps steps = sampleSteps(*tex, quad.source, u, v, du, dv);
        steps.fx += steps.stepX * (span.first - start);
        steps.fy += steps.stepY * (span.first - start);
        paintBilinearRow(row, span.first, span.end, *tex, steps, tint);
    }
}

}  // namespace zenvi::platform
