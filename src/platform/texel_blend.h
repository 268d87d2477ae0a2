// Straight-alpha source-over of one texel under a tint: the rasteriser's one way of laying a colour down.
#pragma once

#include <cstdint>

#include "platform/raster.h"
#include "platform/texture.h"

namespace zenvi::platform {

// A tint's channels in 0..256.
struct Tint {
    int r, g, b, a;
};

inline bool isPlainTint(const Tint& t) { return t.r == 256 && t.g == 256 && t.b == 256 && t.a == 256; }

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
inline ChannelMap solidBlend(Pixel source, const Tint& t) {
    ChannelMap map;
    for (int v = 0; v < 256; ++v) {
        const auto value = static_cast<std::uint8_t>(v);
        Pixel p{value, value, value, value};
        blend(p, source, t);
        map.r[v] = p.r, map.g[v] = p.g, map.b[v] = p.b, map.a[v] = p.a;
    }
    return map;
}

}  // namespace zenvi::platform
