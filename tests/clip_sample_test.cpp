// The clips' 16-bit samples: full scale either way, rounding to the nearest step, and nothing unreadable kept loud.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "platform/clip_sample.h"

namespace zenvi::platform {
namespace {

// The scale is 32767 both ways, so the range is symmetric and -1 does not become -32768. Values
// beyond it, infinity included, are held at the ends; NaN has no nearest step and becomes silence.
TEST(ClipSampleTest, FloatsBecomeTheNearestStepWithinFullScale) {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    const struct {
        float value;
        ClipSample kept;
    } cases[] = {
        {0.0f, 0},          {-0.0f, 0},          {1.0f, 32767},        {-1.0f, -32767},
        {0.5f, 16384},      {-0.5f, -16384},     // 16383.5 rounds away from zero
        {1.0f / 32767.0f, 1}, {0.4f / 32767.0f, 0}, {0.6f / 32767.0f, 1}, {-0.6f / 32767.0f, -1},
        {1.5f, 32767},      {-1.5f, -32767},     {kInf, 32767},        {-kInf, -32767},
        {std::numeric_limits<float>::quiet_NaN(), 0},
    };
    for (const auto& c : cases) EXPECT_EQ(toClipSample(c.value), c.kept) << c.value;
    // The list version follows the same rules: 0.25 × 32767 = 8191.75 rounds to 8192.
    EXPECT_EQ(toClipSamples(std::vector<float>{0.25f, -2.0f, 0.0f}), (std::vector<ClipSample>{8192, -32767, 0}));
}

// The two ends and zero must read back exactly.
TEST(ClipSampleTest, AKeptSampleReadsBackWithinHalfAStep) {
    EXPECT_EQ(fromClipSample(32767), 1.0f);
    EXPECT_EQ(fromClipSample(-32767), -1.0f);
    EXPECT_EQ(fromClipSample(0), 0.0f);
    // The stride is just under 64 steps, so the samples drift across different fractions of a
    // step. The small extra in the bound allows for float rounding.
    for (float x = -1.0f; x <= 1.0f; x += 0.001953f)
        ASSERT_LE(std::fabs(fromClipSample(toClipSample(x)) - x), 0.5f / 32767.0f + 1e-7f) << x;
}

}  // namespace
}  // namespace zenvi::platform
