// Float samples to the clips' 16-bit samples.
#include "platform/clip_sample.h"

#include <algorithm>
#include <cmath>

namespace zenvi::platform {

ClipSample toClipSample(float value) {
    // NaN must leave here: it would pass through the clamp unchanged, and lround has no defined
    // result for it.
    if (std::isnan(value)) return 0;
    // Clamping before the narrowing cast turns 1.5 into 32767 instead of overflowing.
    const float scaled = std::clamp(value * kClipSampleFullScale, -kClipSampleFullScale, kClipSampleFullScale);
    return static_cast<ClipSample>(std::lround(scaled));
}

std::vector<ClipSample> toClipSamples(std::span<const float> values) {
    std::vector<ClipSample> out(values.size());
    std::transform(values.begin(), values.end(), out.begin(), toClipSample);
    return out;
}

}  // namespace zenvi::platform
