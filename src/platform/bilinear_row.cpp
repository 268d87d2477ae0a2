// Bilinear rows: the general stepping through the texture, and the short cuts for rows that stay on one
// texture row pair, all painting the same pixels.
#include "platform/bilinear_row.h"

#include <algorithm>
#include <bit>
#include <cstring>

namespace zenvi::platform {

namespace {

// The bilinear mix of four texels' channel values: across first, then up, rounded once.
std::uint8_t mix(int p00, int p10, int p01, int p11, int wx, int wy) {
    const int bottom = p00 * (256 - wx) + p10 * wx, top = p01 * (256 - wx) + p11 * wx;
    return static_cast<std::uint8_t>((bottom * (256 - wy) + top * wy + 32768) >> 16);
}

Pixel mixPixels(Pixel p00, Pixel p10, Pixel p01, Pixel p11, int wx, int wy) {
    return {mix(p00.r, p10.r, p01.r, p11.r, wx, wy), mix(p00.g, p10.g, p01.g, p11.g, wx, wy),
            mix(p00.b, p10.b, p01.b, p11.b, wx, wy), mix(p00.a, p10.a, p01.a, p11.a, wx, wy)};
}

// A row of a one-texel-wide source stretched across: every pixel takes the same mix of the two texels
// above and below, whatever its place along the row.
void paintStretchedColumnRow(Pixel* row, int first, int end, Pixel below, Pixel above, int wy, const Tint& tint) {
    const Pixel sample = below == above ? below : mixPixels(below, below, above, above, 0, wy);
    if (isPlainTint(tint) && sample.a == 255) {
        std::fill(row + first, row + end, sample);
        return;
    }
    const ChannelMap blended = solidBlend(sample, tint);
    for (int x = first; x < end; ++x) row[x] = blended(row[x]);
}

// A pixel as one word, red in the low byte, whatever the machine's byte order.
std::uint32_t word(Pixel p) {
    std::uint32_t w;
    std::memcpy(&w, &p, sizeof w);
    if constexpr (std::endian::native == std::endian::big) w = __builtin_bswap32(w);
    return w;
}

constexpr std::uint32_t kAlphaBits = 0xFF000000u;

// Two channels of a word (red and blue, or green and alpha) in the low bytes of the two halves of a 64-bit
// word: a bilinear sum of each stays below 2^24, so both are mixed with the same multiplications.
std::uint64_t redBlue(std::uint32_t w) { return (w & 0xFFu) | (static_cast<std::uint64_t>(w & 0xFF0000u) << 16); }
std::uint64_t greenAlpha(std::uint32_t w) { return ((w >> 8) & 0xFFu) | (static_cast<std::uint64_t>(w >> 24) << 32); }

// mix() in both halves at once; the same sums, so the same rounding.
std::uint64_t mixLanes(std::uint64_t p00, std::uint64_t p10, std::uint64_t p01, std::uint64_t p11, std::uint64_t wx, std::uint64_t wy) {
    constexpr std::uint64_t kHalf = 0x0000800000008000u, kBytes = 0x000000FF000000FFu;
    const std::uint64_t bottom = p00 * (256 - wx) + p10 * wx, top = p01 * (256 - wx) + p11 * wx;
    return ((bottom * (256 - wy) + top * wy + kHalf) >> 16) & kBytes;
}

// The texel rows a row of samples reads: fixed along the whole row.
struct RowPair {
    const Pixel* below;
    const Pixel* above;
    int wy;
};

// One upright sample from texel columns x0 and x1 laid over the pixel. Four transparent texels mix to
// nothing (the blend would leave the pixel as it is), four equal ones to themselves.
[[gnu::always_inline]] inline void paintSample(Pixel& out, const RowPair& rows, int x0, int x1, int wx, bool plain, const Tint& tint) {
    const Pixel t00 = rows.below[x0], t10 = rows.below[x1], t01 = rows.above[x0], t11 = rows.above[x1];
    const std::uint32_t p00 = word(t00), p10 = word(t10), p01 = word(t01), p11 = word(t11);
    if (((p00 | p10 | p01 | p11) & kAlphaBits) == 0) return;
    Pixel sample = t00;
    if (p00 != p10 || p00 != p01 || p00 != p11) {
        const auto x = static_cast<std::uint64_t>(wx), y = static_cast<std::uint64_t>(rows.wy);
        const std::uint64_t rb = mixLanes(redBlue(p00), redBlue(p10), redBlue(p01), redBlue(p11), x, y);
        const std::uint64_t ga = mixLanes(greenAlpha(p00), greenAlpha(p10), greenAlpha(p01), greenAlpha(p11), x, y);
        sample = {static_cast<std::uint8_t>(rb), static_cast<std::uint8_t>(ga), static_cast<std::uint8_t>(rb >> 32),
                  static_cast<std::uint8_t>(ga >> 32)};
    }
    // Opaque under no tint: what the blend would write.
    if (plain && sample.a == 255) out = sample;
    else blend(out, sample, tint);
}

// A row that stays on one pair of texel rows (an upright quad): the rows are found once, and where both
// columns a sample reads lie inside the source, no clamping.
void paintUprightRow(Pixel* row, int first, int end, const Pixel* texels, std::size_t width, const SampleSteps& s, const Tint& tint) {
    const int iy = static_cast<int>(s.fy >> 16);
    const RowPair rows{texels + static_cast<std::size_t>(std::clamp(iy, s.minY, s.maxY)) * width,
                       texels + static_cast<std::size_t>(std::clamp(iy + 1, s.minY, s.maxY)) * width, static_cast<int>((s.fy >> 8) & 255)};
    const bool plain = isPlainTint(tint);
    std::int64_t fx = s.fx;
    int x = first;
    const auto clamped = [&] {
        const int ix = static_cast<int>(fx >> 16);
        paintSample(row[x], rows, std::clamp(ix, s.minX, s.maxX), std::clamp(ix + 1, s.minX, s.maxX), static_cast<int>((fx >> 8) & 255), plain, tint);
    };
    if (s.stepX > 0) {
        for (; x < end && (fx >> 16) < s.minX; ++x, fx += s.stepX) clamped();
        for (; x < end && (fx >> 16) < s.maxX; ++x, fx += s.stepX) {
            const int ix = static_cast<int>(fx >> 16);
            paintSample(row[x], rows, ix, ix + 1, static_cast<int>((fx >> 8) & 255), plain, tint);
        }
    }
    for (; x < end; ++x, fx += s.stepX) clamped();
}

}  // namespace

void paintBilinearRow(Pixel* row, int first, int end, const Texture& tex, const SampleSteps& s, const Tint& tint) {
    const Pixel* texels = tex.pixels().data();
    const std::size_t width = static_cast<std::size_t>(tex.width());
    if (s.minX == s.maxX && s.stepY == 0) {
        const int iy = static_cast<int>(s.fy >> 16);
        const Pixel below = texels[std::clamp(iy, s.minY, s.maxY) * width + s.minX], above = texels[std::clamp(iy + 1, s.minY, s.maxY) * width + s.minX];
        return paintStretchedColumnRow(row, first, end, below, above, static_cast<int>((s.fy >> 8) & 255), tint);
    }
    if (s.stepY == 0) return paintUprightRow(row, first, end, texels, width, s, tint);
    const bool plain = isPlainTint(tint);
    std::int64_t fx = s.fx, fy = s.fy;
    for (int x = first; x < end; ++x, fx += s.stepX, fy += s.stepY) {
        const int ix = static_cast<int>(fx >> 16), iy = static_cast<int>(fy >> 16);
        const int wx = static_cast<int>((fx >> 8) & 255), wy = static_cast<int>((fy >> 8) & 255);
        const int x0 = std::clamp(ix, s.minX, s.maxX), x1 = std::clamp(ix + 1, s.minX, s.maxX);
        const int y0 = std::clamp(iy, s.minY, s.maxY), y1 = std::clamp(iy + 1, s.minY, s.maxY);
        const Pixel p00 = texels[y0 * width + x0], p10 = texels[y0 * width + x1];
        const Pixel p01 = texels[y1 * width + x0], p11 = texels[y1 * width + x1];
        // Magnified textures are mostly flat between texels: nothing to mix.
        if (p00 == p10 && p00 == p01 && p00 == p11) {
            if (plain && p00.a == 255) row[x] = p00;
            else blend(row[x], p00, tint);
            continue;
        }
        blend(row[x], mixPixels(p00, p10, p01, p11, wx, wy), tint);
    }
}

}  // namespace zenvi::platform
