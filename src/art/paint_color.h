// Colours and small maths of the picture painter, written so every machine computes the same bytes.
#pragma once

#include <cstdint>

namespace zenvi::art::easel {

// A colour being painted: red, green and blue, 0..1 (values past 1 are held back when stored).
struct Rgb {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
};

inline Rgb operator+(Rgb a, Rgb b) { return {a.r + b.r, a.g + b.g, a.b + b.b}; }
inline Rgb operator*(Rgb a, float s) { return {a.r * s, a.g * s, a.b * s}; }
inline Rgb operator*(Rgb a, Rgb b) { return {a.r * b.r, a.g * b.g, a.b * b.b}; }

inline float lerp(float from, float to, float t) { return from + (to - from) * t; }
inline Rgb mix(Rgb from, Rgb to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t};
}
inline float clamp01(float v) { return v < 0.0f ? 0.0f : (v > 1.0f ? 1.0f : v); }
// Hermite ramp from 0 at `from` to 1 at `to` (either order). Written with the reciprocal, so that
// with constant ends the compiler folds it and no division is left in a pixel loop.
inline float smoothstep(float from, float to, float v) {
    const float t = clamp01((v - from) * (1.0f / (to - from)));
    return t * t * (3.0f - 2.0f * t);
}

// A colour from 0xRRGGBB, as palettes are written.
constexpr Rgb hex(std::uint32_t value) {
    return {static_cast<float>((value >> 16) & 0xFF) / 255.0f, static_cast<float>((value >> 8) & 0xFF) / 255.0f,
            static_cast<float>(value & 0xFF) / 255.0f};
}

// Sine and cosine of an angle in turns (1 = a full circle). A polynomial of our own (error under 0.001),
// so no pixel depends on the maths library.
float sinTurns(float turns);
inline float cosTurns(float turns) { return sinTurns(turns + 0.25f); }
// The direction of (x, y) in turns, 0 along +x, anticlockwise, in -0.5 .. 0.5 (error under 0.0005).
float angleTurns(float y, float x);

}  // namespace zenvi::art::easel
