// Bar chart geometry: slots, bar heights against a rounded axis top, ticks and thinned slot labels.
#include "scenes/chart_layout.h"

#include <algorithm>
#include <cmath>

namespace zenvi::scenes {
namespace {

float plotted(float value) {
    return std::isfinite(value) && value > 0.0f ? value : 0.0f;
}

}  // namespace

// Tries 1, 2 and 5 times a power of ten in rising order, so the first that reaches is the least.
// For a top of 23 in 4 steps the power starts at 1; 5 * 4 = 20 falls short, so it grows to 10 and
// 10 is returned.
float roundStep(float top, int maxSteps) {
    // Written as !(top > 0) so that NaN is turned away too.
    if (!(top > 0.0f) || !std::isfinite(top) || maxSteps < 1) return 1.0f;
    const float rough = top / static_cast<float>(maxSteps);
    float power = std::pow(10.0f, std::floor(std::log10(rough)));
    for (;;) {
        for (const float factor : {1.0f, 2.0f, 5.0f}) {
            const float step = factor * power;
            if (step * static_cast<float>(maxSteps) >= top) return step;
        }
        power *= 10.0f;
    }
}

BarChartLayout layoutBarChart(std::span<const float> values, PlotBox box, int maxSteps,
                              std::size_t labelEvery, float fill) {
    BarChartLayout layout;
    float largest = 0.0f;
    for (const float value : values) largest = std::max(largest, plotted(value));
    const float step = roundStep(largest, maxSteps);
    // For 23 with step 10 this gives 3 steps and an axis top of 30. The 1e-4 keeps rounding in the
    // division from adding an empty step, and at least one step keeps axisTop above 0 for the
    // divisions below.
    const int steps = std::max(1, static_cast<int>(std::ceil(largest / step - 1e-4f)));
    layout.axisTop = step * static_cast<float>(steps);
    for (int i = 0; i <= steps; ++i) {
        const float value = step * static_cast<float>(i);
        layout.ticks.push_back({value, box.origin.y + box.size.y * value / layout.axisTop});
    }
    // An empty chart keeps its ticks and leaves before the slot width would divide by 0.
    if (values.empty()) return layout;
    const float slot = box.size.x / static_cast<float>(values.size());
    const std::size_t every = std::max<std::size_t>(labelEvery, 1);
    for (std::size_t i = 0; i < values.size(); ++i) {
        const float x = box.origin.x + slot * (static_cast<float>(i) + 0.5f);
        // With 10 values and every 4th labelled, indexes 1, 5 and 9 get labels.
        if ((values.size() - 1 - i) % every == 0) layout.slotLabels.push_back({i, x});
        const float height = box.size.y * plotted(values[i]) / layout.axisTop;
        if (height <= 0.0f) continue;
        layout.bars.push_back({i, {x, box.origin.y + height * 0.5f}, {std::max(slot * fill, 2.0f), height}});
    }
    return layout;
}

}  // namespace zenvi::scenes
