// Arithmetic of the synthesiser that gives the same bits on every machine: sine, noise, pitch.
#pragma once

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdint>

namespace zenvi::art::synth {

// sin(2π·phase) for a phase in [0, 1) from a polynomial: library sines differ in their last bits
// between systems, this does not.
constexpr float sinePolynomial(float phase) {
    // Into [-1/2, 1/2), then mirrored about ±1/4 into [-1/4, 1/4].
    float quarter = phase - (phase >= 0.5f ? 1.0f : 0.0f);
    quarter = std::min(quarter, 0.5f - quarter);
    quarter = std::max(quarter, -0.5f - quarter);
    // Odd Taylor series of sin(x) up to x^11 for |x| <= π/2; error below 1e-7.
    const float x = quarter * 6.28318530717958647692f;
    const float x2 = x * x;
    float sum = -2.5052108e-8f;
    sum = sum * x2 + 2.7557319e-6f;
    sum = sum * x2 - 1.9841270e-4f;
    sum = sum * x2 + 8.3333333e-3f;
    sum = sum * x2 - 1.6666667e-1f;
    sum = sum * x2 + 1.0f;
    return sum * x;
}

inline constexpr int kSineTableSize = 4096;

// One cycle of the polynomial sine, plus the first entry again at the end. Worked out as the program starts (the
// same float arithmetic as the compiler's): a constant table would be 16 KB of the browser's download.
inline std::array<float, kSineTableSize + 1> makeSineTable() {
    std::array<float, kSineTableSize + 1> table{};
    for (int i = 0; i <= kSineTableSize; ++i) {
        table[static_cast<std::size_t>(i)] = sinePolynomial(static_cast<float>(i) / static_cast<float>(kSineTableSize));
    }
    return table;
}

inline const std::array<float, kSineTableSize + 1> kSineTable = makeSineTable();

// Oscillator phases are 32-bit fixed point: a whole cycle is 2^32, so wrapping round is the integers'
// own overflow, and the top bits index the sine table directly.
using FixedPhase = std::uint32_t;
inline constexpr int kPhaseFractionBits = 20;
static_assert(kSineTableSize == 1 << (32 - kPhaseFractionBits), "the table is indexed by a phase's top bits");

// A phase step of that many cycles, held to half a cycle so nothing goes above the Nyquist frequency.
inline FixedPhase fixedStep(float cycles) {
    return static_cast<FixedPhase>(static_cast<std::int64_t>(std::clamp(cycles, 0.0f, 0.5f) * 4294967296.0f));
}

// A push of a phase either way, held within half a cycle.
inline FixedPhase fixedOffset(float cycles) {
    return static_cast<FixedPhase>(static_cast<std::int64_t>(std::clamp(cycles, -0.49f, 0.49f) * 4294967296.0f));
}

// sin(2π·phase) read from the table between two entries (error below 4e-7). Inline: the synthesiser
// calls it millions of times per loop.
inline float sineAt(FixedPhase phase) {
    const std::uint32_t index = phase >> kPhaseFractionBits;
    const float fraction = static_cast<float>(phase & ((1u << kPhaseFractionBits) - 1u)) *
                           (1.0f / static_cast<float>(1u << kPhaseFractionBits));
    const float here = kSineTable[index];
    return here + (kSineTable[index + 1] - here) * fraction;
}

// A triangle wave in phase with the sine: 0 at phase 0, 1 at a quarter cycle.
inline float triangleAt(FixedPhase phase) {
    const float ahead = static_cast<float>((phase + 0xC0000000u) >> 8) * (1.0f / 16777216.0f);
    return 4.0f * std::fabs(ahead - 0.5f) - 1.0f;
}

// White noise in -1..1 from a hash of the sample's index, so any stretch can be made on its own.
float noiseAt(std::uint32_t index, std::uint32_t seed);
// The equal-tempered frequency of a MIDI note (69 is A4 at 440 Hz).
float midiFrequency(int note);
// The frequency ratio of a small detune in cents (good to within 0.01 cent for ±50 cents).
float centsRatio(float cents);
// The per-sample factor that makes a level fall to a third of itself (about 1/e) in the given time.
float fallFactor(float seconds, int sampleRate);

}  // namespace zenvi::art::synth
