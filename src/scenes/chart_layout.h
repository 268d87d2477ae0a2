// The statistics' charts as plain geometry: bars, value ticks and labels placed in a plot box, so the
// scene only draws what this works out and tests can check it without a scene.
#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "platform/math.h"

namespace zenvi::scenes {

// The plot area in screen pixels: its bottom left corner (where the axes meet) and its size.
struct PlotBox {
    platform::Vec2 origin;
    platform::Vec2 size;
};

struct ChartBar {
    std::size_t index = 0;  // the value's place in the list
    platform::Vec2 centre;
    platform::Vec2 size;  // a value of 0 has no bar
};

// A line across the plot at a round value, with the value for its label.
struct ChartTick {
    float value = 0.0f;
    float y = 0.0f;
};

// A label under the axis for one bar's slot.
struct ChartSlotLabel {
    std::size_t index = 0;
    float x = 0.0f;
};

struct BarChartLayout {
    std::vector<ChartBar> bars;
    std::vector<ChartTick> ticks;  // from 0 up to axisTop
    std::vector<ChartSlotLabel> slotLabels;
    float axisTop = 0.0f;  // the value at the top of the plot
};

// The least step of 1, 2 or 5 times a power of ten whose `maxSteps` steps reach `top`; 1 for a top of 0
// or less, so an empty chart still has its ticks.
float roundStep(float top, int maxSteps);

// One bar per value in equal slots, `fill` of a slot wide; ticks at each round step up to the first one at
// or above the largest value; every `labelEvery`-th slot labelled, counting back from the last, which is
// always labelled. Negative or non-finite values count as 0.
BarChartLayout layoutBarChart(std::span<const float> values, PlotBox box, int maxSteps,
                              std::size_t labelEvery, float fill = 0.7f);

}  // namespace zenvi::scenes
