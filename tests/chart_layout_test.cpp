// The charts' geometry on a fixture: bars in equal slots against a rounded axis, ticks and thinned labels.
#include "scenes/chart_layout.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "scenes/statistics_charts.h"

namespace zenvi::scenes {
namespace {

TEST(ChartLayout, RoundStepsAreOneTwoOrFiveTimesAPowerOfTen) {
    struct Case {
        float top;
        int steps;
        float step;
    };
    for (const Case c :
         {Case{0.0f, 4, 1.0f}, Case{-3.0f, 4, 1.0f}, Case{3.0f, 4, 1.0f}, Case{4.0f, 4, 1.0f},
          Case{4.5f, 4, 2.0f}, Case{9.0f, 4, 5.0f}, Case{20.0f, 4, 5.0f}, Case{21.0f, 4, 10.0f},
          Case{0.3f, 4, 0.1f}, Case{310.0f, 4, 100.0f}, Case{1700.0f, 4, 500.0f}})
        EXPECT_FLOAT_EQ(roundStep(c.top, c.steps), c.step) << c.top;
}

// Four values in a 400 × 200 plot from (100, 50): slots of 100, bars 70 wide, the axis up to 10 in steps
// of 5.
TEST(ChartLayout, BarsStandInTheirSlotsAgainstTheRoundedTop) {
    // The largest value sets the axis: 9 / 4 = 2.25 rounds up to a step of 5, and two steps cover
    // 9, so the top is 10 with ticks at 0, 5 and 10.
    const std::vector<float> values{4.0f, 0.0f, 9.0f, -2.0f};
    const BarChartLayout layout = layoutBarChart(values, {{100.0f, 50.0f}, {400.0f, 200.0f}}, 4, 2);
    EXPECT_FLOAT_EQ(layout.axisTop, 10.0f);
    ASSERT_EQ(layout.ticks.size(), 3u);
    EXPECT_FLOAT_EQ(layout.ticks[0].y, 50.0f);
    EXPECT_FLOAT_EQ(layout.ticks[1].value, 5.0f);
    EXPECT_FLOAT_EQ(layout.ticks[1].y, 150.0f);
    EXPECT_FLOAT_EQ(layout.ticks[2].y, 250.0f);
    ASSERT_EQ(layout.bars.size(), 2u);  // no bar for 0 nor for a negative value
    // The index is the value's place in the input, not the bar's in the list, so the second bar
    // carries 2.
    EXPECT_EQ(layout.bars[0].index, 0u);
    EXPECT_FLOAT_EQ(layout.bars[0].centre.x, 150.0f);
    EXPECT_FLOAT_EQ(layout.bars[0].size.x, 70.0f);
    // 4 of 10 on a plot 200 high is 80, centred 40 above the axis at 50.
    EXPECT_FLOAT_EQ(layout.bars[0].size.y, 80.0f);
    EXPECT_FLOAT_EQ(layout.bars[0].centre.y, 90.0f);  // standing on the axis
    EXPECT_EQ(layout.bars[1].index, 2u);
    EXPECT_FLOAT_EQ(layout.bars[1].centre.x, 350.0f);
    EXPECT_FLOAT_EQ(layout.bars[1].size.y, 180.0f);
    // Every second slot from the last: slots 3 and 1.
    ASSERT_EQ(layout.slotLabels.size(), 2u);
    EXPECT_EQ(layout.slotLabels[0].index, 1u);
    EXPECT_FLOAT_EQ(layout.slotLabels[0].x, 250.0f);
    EXPECT_EQ(layout.slotLabels[1].index, 3u);
}

// With nothing above zero the step falls back to 1, which leaves the two ticks 0 and 1. Labels are
// counted back from the last slot, so the newest end of the input keeps its label.
TEST(ChartLayout, AnEmptyChartKeepsItsAxisAndLabels) {
    const std::vector<float> nothing(30, 0.0f);
    const BarChartLayout layout = layoutBarChart(nothing, {{0.0f, 0.0f}, {300.0f, 100.0f}}, 4, 7);
    EXPECT_TRUE(layout.bars.empty());
    EXPECT_FLOAT_EQ(layout.axisTop, 1.0f);
    EXPECT_EQ(layout.ticks.size(), 2u);
    EXPECT_EQ(layout.slotLabels.size(), 5u);  // 29, 22, 15, 8, 1
    EXPECT_EQ(layout.slotLabels.back().index, 29u);
    // No values means no slots to divide the width by; the layout must still return.
    const BarChartLayout none = layoutBarChart({}, {{0.0f, 0.0f}, {300.0f, 100.0f}}, 4, 1);
    EXPECT_TRUE(none.bars.empty() && none.slotLabels.empty());
}

// Infinity and NaN are left out when the top is sought, so 3 sets the axis and its bar fills the
// whole height. The skipped values still keep their slots, hence index 2.
TEST(ChartLayout, ABadValueIsNoBarAndNoTallAxis) {
    const std::vector<float> values{std::numeric_limits<float>::infinity(), std::nanf(""), 3.0f};
    const BarChartLayout layout = layoutBarChart(values, {{0.0f, 0.0f}, {300.0f, 100.0f}}, 4, 1);
    EXPECT_FLOAT_EQ(layout.axisTop, 3.0f);
    ASSERT_EQ(layout.bars.size(), 1u);
    EXPECT_EQ(layout.bars[0].index, 2u);
    EXPECT_FLOAT_EQ(layout.bars[0].size.y, 100.0f);
}

// A fraction takes a decimal comma, and a whole number drops its decimals.
TEST(ChartLayout, TickLabelsAreWholeOrOneDecimalWithAComma) {
    EXPECT_EQ(tickText(0.0f), "0");
    EXPECT_EQ(tickText(20.0f), "20");
    EXPECT_EQ(tickText(0.5f), "0,5");
    EXPECT_EQ(tickText(2.5f), "2,5");
}

}  // namespace
}  // namespace zenvi::scenes
