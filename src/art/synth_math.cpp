// Deterministic synthesiser arithmetic: noise, pitch and decay from plain arithmetic only.
#include "art/synth_math.h"

#include <array>

namespace zenvi::art::synth {

namespace {

// 2^(k/12) for k = 0..11, to float precision.
constexpr std::array<float, 12> kSemitoneRatios{1.0f,        1.05946309f, 1.12246205f, 1.18920712f,
                                                1.25992105f, 1.33483985f, 1.41421356f, 1.49830708f,
                                                1.58740105f, 1.68179283f, 1.78179744f, 1.88774863f};

}  // namespace

float noiseAt(std::uint32_t index, std::uint32_t seed) {
    // A well-mixing 32-bit integer hash; its top 24 bits make a float exactly.
    std::uint32_t h = index * 0x9E3779B9u ^ seed;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return static_cast<float>(h >> 8) * (2.0f / 16777216.0f) - 1.0f;
}

float midiFrequency(int note) {
    // A0 (MIDI 21) to C8 (108) and beyond: octaves above or below A by exact factors of 2.
    const int fromA = note - 69;
    int octave = fromA >= 0 ? fromA / 12 : -((-fromA + 11) / 12);
    const int semitone = fromA - octave * 12;
    float frequency = 440.0f * kSemitoneRatios[static_cast<std::size_t>(semitone)];
    for (; octave > 0; --octave) frequency *= 2.0f;
    for (; octave < 0; ++octave) frequency *= 0.5f;
    return frequency;
}

float centsRatio(float cents) {
    // exp(c·ln2/1200) by its series up to the cube, plenty this close to 1.
    const float x = cents * 5.7762265e-4f;
    return 1.0f + x * (1.0f + x * (0.5f + x * (1.0f / 6.0f)));
}

float fallFactor(float seconds, int sampleRate) {
    const float samples = seconds * static_cast<float>(sampleRate);
    if (!(samples > 1.0f)) return 0.0f;
    return 1.0f - 1.0f / samples;
}

}  // namespace zenvi::art::synth
