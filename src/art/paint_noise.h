// Value noise and fractal sums of it: the soft texture of skies, hills and water. The hot parts are
// inline, as they run for nearly every pixel.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>

namespace zenvi::art::easel {

// The whole number at or below v, for |v| well inside the int range (a plain cast rounds towards zero,
// and a library floor may be a call on the baseline instruction set).
inline std::int32_t floorToInt(float v) {
    const auto i = static_cast<std::int32_t>(v);
    return i - (v < static_cast<float>(i) ? 1 : 0);
}

// A shuffle of 0..255 twice over and 256 random values, made by the compiler from a fixed seed: the
// lattice of the noise is looked up rather than hashed, which is several times cheaper per pixel.
struct NoiseTables {
    std::array<std::uint8_t, 512> order{};
    std::array<float, 256> values{};
};

constexpr NoiseTables makeNoiseTables() {
    NoiseTables t;
    std::uint64_t state = 0x5eed0fa27ull;
    const auto next = [&state]() {
        std::uint64_t z = (state += 0x9e3779b97f4a7c15ull);
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9ull;
        z = (z ^ (z >> 27)) * 0x94d049bb133111ebull;
        return z ^ (z >> 31);
    };
    for (int i = 0; i < 256; ++i) t.order[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(i);
    for (int i = 255; i > 0; --i) {
        const auto j = static_cast<std::size_t>(next() % static_cast<std::uint64_t>(i + 1));
        const std::uint8_t swap = t.order[static_cast<std::size_t>(i)];
        t.order[static_cast<std::size_t>(i)] = t.order[j];
        t.order[j] = swap;
    }
    for (std::size_t i = 0; i < 256; ++i) t.order[i + 256] = t.order[i];
    for (std::size_t i = 0; i < 256; ++i) t.values[i] = static_cast<float>(next() >> 40) * (1.0f / 16777216.0f);
    return t;
}

inline constexpr NoiseTables kNoiseTables = makeNoiseTables();

// The value 0..1 at a lattice point; the seed shifts and reshuffles the pattern (it repeats every
// 256 lattice steps, far more than any picture shows at one scale).
inline float latticeValue(std::int32_t x, std::int32_t y, std::uint32_t seed) {
    const auto& t = kNoiseTables;
    const std::uint32_t column = t.order[(static_cast<std::uint32_t>(x) + seed) & 255u];
    const std::uint32_t cell = t.order[column + ((static_cast<std::uint32_t>(y) + (seed >> 8)) & 255u)];
    return t.values[(cell ^ (seed >> 16)) & 255u];
}

inline float easeCurve(float t) { return t * t * (3.0f - 2.0f * t); }

// Smooth noise 0..1 with features about one unit apart. Always inlined: it sits in most pixel loops.
[[gnu::always_inline]] inline float noise2(float x, float y, std::uint32_t seed) {
    const std::int32_t ix = floorToInt(x);
    const std::int32_t iy = floorToInt(y);
    const float tx = easeCurve(x - static_cast<float>(ix));
    const float ty = easeCurve(y - static_cast<float>(iy));
    const float a = latticeValue(ix, iy, seed);
    const float b = latticeValue(ix + 1, iy, seed);
    const float c = latticeValue(ix, iy + 1, seed);
    const float d = latticeValue(ix + 1, iy + 1, seed);
    const float bottom = a + (b - a) * tx;
    const float top = c + (d - c) * tx;
    return bottom + (top - bottom) * ty;
}

inline float noise1(float x, std::uint32_t seed) {
    const std::int32_t ix = floorToInt(x);
    const float a = latticeValue(ix, 0x5bd1, seed);
    const float b = latticeValue(ix + 1, 0x5bd1, seed);
    return a + (b - a) * easeCurve(x - static_cast<float>(ix));
}

// Sums of `octaves` layers, each twice as fine and half as strong; 0..1 around 0.5.
float fbm2(float x, float y, std::uint32_t seed, int octaves);
float fbm1(float x, std::uint32_t seed, int octaves);
// Sharp-crested noise for mountain ridges, 0..1 with peaks near 1.
float ridged1(float x, std::uint32_t seed, int octaves);

}  // namespace zenvi::art::easel
