// Fractal sums of value noise.
#include "art/paint_noise.h"

#include <cmath>

namespace zenvi::art::easel {

// Sums octaves of lattice noise, each finer and fainter under its own seed offset, then divides by
// the summed amplitudes so the result keeps the 0..1 range of one octave. octaves must be at least
// 1, or that division is 0 / 0.
float fbm2(float x, float y, std::uint32_t seed, int octaves) {
    float sum = 0.0f;
    float amplitude = 0.5f;
    float weight = 0.0f;
    for (int i = 0; i < octaves; ++i) {
        sum += noise2(x, y, seed + static_cast<std::uint32_t>(i) * 101u) * amplitude;
        weight += amplitude;
        // Each octave is turned a little, so the lattice never lines up into a visible grid.
        const float nx = x * 1.6f - y * 1.2f + 17.3f;
        // y still needs the old x, hence nx. The step doubles the scale, as 1.6² + 1.2² = 4.
        y = x * 1.2f + y * 1.6f + 5.1f;
        x = nx;
        amplitude *= 0.5f;
    }
    return sum / weight;
}

float fbm1(float x, std::uint32_t seed, int octaves) {
    float sum = 0.0f;
    float amplitude = 0.5f;
    float weight = 0.0f;
    for (int i = 0; i < octaves; ++i) {
        sum += noise1(x, seed + static_cast<std::uint32_t>(i) * 101u) * amplitude;
        weight += amplitude;
        x = x * 2.03f + 3.7f;
        amplitude *= 0.5f;
    }
    return sum / weight;
}

float ridged1(float x, std::uint32_t seed, int octaves) {
    float sum = 0.0f;
    float amplitude = 0.5f;
    float weight = 0.0f;
    for (int i = 0; i < octaves; ++i) {
        // Folds the noise about 0.5, where the crest lies: 0.75 gives 0.5, squared to 0.25.
        const float n = 1.0f - std::fabs(noise1(x, seed + static_cast<std::uint32_t>(i) * 101u) * 2.0f - 1.0f);
        sum += n * n * amplitude;
        weight += amplitude;
        x = x * 2.1f + 1.3f;
        amplitude *= 0.45f;
    }
    return sum / weight;
}

}  // namespace zenvi::art::easel
