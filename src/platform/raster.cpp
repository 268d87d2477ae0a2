// Scanline painting of textured parallelograms with straight-alpha blending.
#include "platform/raster.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstring>
#include <optional>

namespace zenvi::platform {

namespace {

struct Tint {
    int r, g, b, a;  // 0..256
};

int toUnit256(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 256.0f)); }

Tint tintOf(Color c) { return {toUnit256(c.r), toUnit256(c.g), toUnit256(c.b), toUnit256(c.a)}; }

// Source-over of a tinted texel onto an opaque-or-not destination pixel.
inline void blend(Pixel& dst, Pixel src, const Tint& t) {
    const int a = (src.a * t.a + 128) >> 8;
    if (a <= 0) return;
    const int r = (src.r * t.r + 128) >> 8, g = (src.g * t.g + 128) >> 8, b = (src.b * t.b + 128) >> 8;
    if (a >= 255) {
        dst = Pixel{static_cast<std::uint8_t>(r), static_cast<std::uint8_t>(g), static_cast<std::uint8_t>(b), 255};
        return;
    }
    const int keep = 255 - a;
    dst.r = static_cast<std::uint8_t>((r * a + dst.r * keep + 127) / 255);
    dst.g = static_cast<std::uint8_t>((g * a + dst.g * keep + 127) / 255);
    dst.b = static_cast<std::uint8_t>((b * a + dst.b * keep + 127) / 255);
    dst.a = static_cast<std::uint8_t>(a + (dst.a * keep + 127) / 255);
}

// Source-over of one colour under one tint, as tables of what each channel value becomes.
ChannelMap solidBlend(Pixel source, const Tint& t) {
    ChannelMap map;
    for (int v = 0; v < 256; ++v) {
        const auto value = static_cast<std::uint8_t>(v);
        Pixel p{value, value, value, value};
        blend(p, source, t);
        map.r[v] = p.r, map.g[v] = p.g, map.b[v] = p.b, map.a[v] = p.a;
    }
    return map;
}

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

PixelRect quadArea(const DrawQuad& quad, PixelRect clip) {
    float minX = quad.corners[0].x, maxX = minX, minY = quad.corners[0].y, maxY = minY;
    for (const Vec2& c : quad.corners) {
        minX = std::min(minX, c.x), maxX = std::max(maxX, c.x);
        minY = std::min(minY, c.y), maxY = std::max(maxY, c.y);
    }
    if (!(minX <= maxX) || !(minY <= maxY)) return {};
    const int x0 = static_cast<int>(std::floor(std::max(minX, -1.0f)));
    const int y0 = static_cast<int>(std::floor(std::max(minY, -1.0f)));
    const int x1 = static_cast<int>(std::ceil(std::min(maxX, 1e7f)));
    const int y1 = static_cast<int>(std::ceil(std::min(maxY, 1e7f)));
    return intersect({x0, y0, x1 - x0, y1 - y0}, clip);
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

bool isPlainTint(const Tint& t) { return t.r == 256 && t.g == 256 && t.b == 256 && t.a == 256; }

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

// A row of a one-texel-wide source stretched across: every pixel takes the same mix of the two texels
// above and below, whatever its place along the row.
void paintStretchedColumnRow(Pixel* row, Range span, Pixel below, Pixel above, int wy, const Tint& tint) {
    const auto mix = [&](int a, int c) { return static_cast<std::uint8_t>((a * 256 * (256 - wy) + c * 256 * wy + 32768) >> 16); };
    const Pixel sample = below == above ? below : Pixel{mix(below.r, above.r), mix(below.g, above.g), mix(below.b, above.b), mix(below.a, above.a)};
    if (isPlainTint(tint) && sample.a == 255) {
        std::fill(row + span.first, row + span.end, sample);
        return;
    }
    const ChannelMap blended = solidBlend(sample, tint);
    for (int x = span.first; x < span.end; ++x) row[x] = blended(row[x]);
}

// Bilinear samples stepped in 16.16 fixed point, held within the source rectangle so that a sprite of
// a shared texture never bleeds its neighbours in.
void paintBilinearRow(Pixel* row, Range span, const Texture& tex, const Rect& src, float u, float v, float du, float dv,
                      const Tint& tint) {
    const int minX = std::max(0, static_cast<int>(src.x)), maxX = std::min(tex.width(), static_cast<int>(src.x + src.width)) - 1;
    const int minY = std::max(0, static_cast<int>(src.y)), maxY = std::min(tex.height(), static_cast<int>(src.y + src.height)) - 1;
    constexpr float kOne = 65536.0f;
    std::int64_t fx = static_cast<std::int64_t>(std::floor((src.x + u * src.width - 0.5f) * kOne));
    std::int64_t fy = static_cast<std::int64_t>(std::floor((src.y + v * src.height - 0.5f) * kOne));
    const auto stepX = static_cast<std::int64_t>(std::lround(du * src.width * kOne));
    const auto stepY = static_cast<std::int64_t>(std::lround(dv * src.height * kOne));
    const Pixel* texels = tex.pixels().data();
    const std::size_t width = static_cast<std::size_t>(tex.width());
    const bool plain = isPlainTint(tint);
    if (minX == maxX && stepY == 0) {
        const int iy = static_cast<int>(fy >> 16);
        const Pixel below = texels[std::clamp(iy, minY, maxY) * width + minX], above = texels[std::clamp(iy + 1, minY, maxY) * width + minX];
        return paintStretchedColumnRow(row, span, below, above, static_cast<int>((fy >> 8) & 255), tint);
    }
    for (int x = span.first; x < span.end; ++x, fx += stepX, fy += stepY) {
        const int ix = static_cast<int>(fx >> 16), iy = static_cast<int>(fy >> 16);
        const int wx = static_cast<int>((fx >> 8) & 255), wy = static_cast<int>((fy >> 8) & 255);
        const int x0 = std::clamp(ix, minX, maxX), x1 = std::clamp(ix + 1, minX, maxX);
        const int y0 = std::clamp(iy, minY, maxY), y1 = std::clamp(iy + 1, minY, maxY);
        const Pixel p00 = texels[y0 * width + x0], p10 = texels[y0 * width + x1];
        const Pixel p01 = texels[y1 * width + x0], p11 = texels[y1 * width + x1];
        // Magnified textures are mostly flat between texels: nothing to mix.
        if (p00 == p10 && p00 == p01 && p00 == p11) {
            if (plain && p00.a == 255) row[x] = p00;
            else blend(row[x], p00, tint);
            continue;
        }
        const auto mix = [&](int a, int b, int c, int d) {
            const int bottom = a * (256 - wx) + b * wx, top = c * (256 - wx) + d * wx;
            return static_cast<std::uint8_t>((bottom * (256 - wy) + top * wy + 32768) >> 16);
        };
        blend(row[x], Pixel{mix(p00.r, p10.r, p01.r, p11.r), mix(p00.g, p10.g, p01.g, p11.g), mix(p00.b, p10.b, p01.b, p11.b),
                            mix(p00.a, p10.a, p01.a, p11.a)},
              tint);
    }
}

}  // namespace

void paintQuad(const PaintTarget& frame, PixelRect clip, const DrawQuad& quad) {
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
    for (int y = area.y; y < area.y + area.height; ++y) {
        const Range span = rowSpan(map, du, dv, y, area);
        if (span.first >= span.end) continue;
        Pixel* row = frame.row(y);
        float u, v;
        map.at(static_cast<float>(span.first) + 0.5f, static_cast<float>(y) + 0.5f, u, v);
        if (exact) {
            paintExactRow(row, span, *tex, quad.source, u, v, stepX, stepY, tint);
            continue;
        }
        if (tex) paintBilinearRow(row, span, *tex, quad.source, u, v, du, dv, tint);
        else paintSolidRow(row, span, tint, translucent);
    }
}

}  // namespace zenvi::platform
