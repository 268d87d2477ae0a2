// How a clip keeps its samples: 16-bit signed, -32767..32767 for -1..1, half the memory of floats and finer
// than anyone hears at the game's levels.
#pragma once

#include <cstdint>
#include <span>
#include <vector>

namespace zenvi::platform {

using ClipSample = std::int16_t;

inline constexpr float kClipSampleFullScale = 32767.0f;

// A sample in -1..1 as kept: rounded to the nearest step, held within full scale; NaN is kept as silence.
ClipSample toClipSample(float value);
std::vector<ClipSample> toClipSamples(std::span<const float> values);

// A kept sample back in -1..1.
inline float fromClipSample(ClipSample sample) { return static_cast<float>(sample) * (1.0f / kClipSampleFullScale); }

}  // namespace zenvi::platform
