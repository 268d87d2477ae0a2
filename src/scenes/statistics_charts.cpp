// The charts' drawing: solid rectangles for axes, lines and bars, captions for the labels.
#include "scenes/statistics_charts.h"

#include <algorithm>
#include <cmath>

#include "platform/scene.h"
#include "scenes/chart_layout.h"
#include "text/default_words.h"
#include "text/language.h"
#include "text/text_ids.h"

namespace zenvi::scenes {
namespace {

using platform::SceneObject;
using platform::Vec2;

// Draws a bar chart as children of one panel, in coordinates measured from the panel's centre.
// addBarChart sets the plot's box aside inside the panel, has layoutBarChart place ticks, bars and
// slot labels in it, and then turns that layout into rectangles and captions. The margins below
// are what the plot gives up on each side, and the captions are placed relative to the same box.
constexpr float kLeftRoom = 130.0f;   // the value labels
constexpr float kBottomRoom = 80.0f;  // the slot labels
constexpr float kTopRoom = 150.0f;    // the title and the unit
constexpr float kRightRoom = 44.0f;
constexpr int kMaxSteps = 4;
constexpr float kAxisWidth = 4.0f;
constexpr platform::Color kGridLine = rgb(0xE6D8C3);

// Shapes of the chart are plain coloured pictures; raycastTarget is off so that they do not catch
// touches.
void rectangle(SceneObject& parent, std::string name, Vec2 centre, Vec2 size, platform::Color color,
               Style& style) {
    platform::Image& image = style.picture(parent, std::move(name), centre, size, {});
    image.setColor(color);
    image.raycastTarget = false;
}

// For a 984 by 700 panel the origin, the plot's lower left corner, is (-492 + 130, -350 + 80) =
// (-362, -270), and the plot measures 810 by 470.
PlotBox plotOf(Vec2 size) {
    const Vec2 origin{-size.x * 0.5f + kLeftRoom, -size.y * 0.5f + kBottomRoom};
    return {origin, {size.x - kLeftRoom - kRightRoom, size.y - kBottomRoom - kTopRoom}};
}

void drawTicks(SceneObject& panel, Style& style, const BarChartLayout& layout, PlotBox plot) {
    const platform::TextCatalog& words = text::texts(panel.scene().engine());
    for (std::size_t i = 0; i < layout.ticks.size(); ++i) {
        const ChartTick& tick = layout.ticks[i];
        const std::string suffix = std::to_string(i);
        // The first tick gets a label but no line across.
        if (i > 0)
            rectangle(panel, "Line" + suffix, {plot.origin.x + plot.size.x * 0.5f, tick.y},
                      {plot.size.x, 2.0f}, kGridLine, style);
        // The label's centre lies 68 left of the axis and its box is 100 wide, so the
        // right-aligned text ends 18 short of the axis.
        platform::Text& label =
            style.label(panel, "Tick" + suffix, {plot.origin.x - 18.0f - 50.0f, tick.y}, tickText(words, tick.value),
                        TextSize::Caption, palette::muted, {100.0f, 44.0f});
        label.alignment = platform::TextAlignment::Right;
    }
}

void drawAxes(SceneObject& panel, Style& style, PlotBox plot) {
    // Each axis is longer than the plot by one axis width, half at each end, so the two fill the
    // corner where they cross.
    rectangle(panel, "AxisX", {plot.origin.x + plot.size.x * 0.5f, plot.origin.y},
              {plot.size.x + kAxisWidth, kAxisWidth}, palette::text, style);
    rectangle(panel, "AxisY", {plot.origin.x, plot.origin.y + plot.size.y * 0.5f},
              {kAxisWidth, plot.size.y + kAxisWidth}, palette::text, style);
}

}  // namespace

std::string tickText(const platform::TextCatalog& words, float value) {
    // Rounding to tenths comes before the test for a whole number: 3.04 gives 30 and shows as "3",
    // while 2.5 gives 25 and is split into whole 2 and tenth 5.
    const long tenths = std::lround(value * 10.0f);
    if (tenths % 10 == 0) return std::to_string(tenths / 10);
    return words.format(text::StatsTickFraction,
                        {{"whole", std::to_string(tenths / 10)}, {"tenth", std::to_string(std::labs(tenths % 10))}});
}

std::string tickText(float value) { return tickText(text::defaultWords(), value); }

SceneObject& addBarChart(SceneObject& parent, Style& style, std::string name, Vec2 centre, Vec2 size,
                         std::span<const float> values, const ChartText& text) {
    SceneObject& panel = style.panel(parent, std::move(name), centre, size).sceneObject();
    style.label(panel, "Title", {0.0f, size.y * 0.5f - 60.0f}, text.title, TextSize::Body, palette::text,
                {size.x - 80.0f, 64.0f});
    const PlotBox plot = plotOf(size);
    platform::Text& unit =
        style.label(panel, "Unit", {-size.x * 0.5f + 40.0f + 150.0f, plot.origin.y + plot.size.y + 36.0f},
                    text.unit, TextSize::Caption, palette::muted, {300.0f, 44.0f});
    unit.alignment = platform::TextAlignment::Left;
    const BarChartLayout layout = layoutBarChart(values, plot, kMaxSteps, text.labelEvery);
    drawTicks(panel, style, layout, plot);
    // The object's name follows the bar's slot, counted from 1, and not its place in the list.
    for (const ChartBar& bar : layout.bars)
        rectangle(panel, "Bar" + std::to_string(bar.index + 1), bar.centre, bar.size, palette::primary,
                  style);
    // The axes are added after the lines and bars, to lie over their ends.
    drawAxes(panel, style, plot);
    // A label may take its neighbours' slots up to the next label, never more.
    const float labelWidth =
        values.empty()
            ? 0.0f
            : std::min(140.0f, plot.size.x / static_cast<float>(values.size()) *
                                       static_cast<float>(std::max<std::size_t>(text.labelEvery, 1)) -
                                   4.0f);
    // With a plot 810 wide, ten values and a label on each, labelWidth is 810 / 10 - 4 = 77. A
    // labelEvery of 0 counts as 1, and an empty chart skips the division.
    for (const ChartSlotLabel& slot : layout.slotLabels) {
        // slotTexts may be shorter than the values; slots past its end stay unlabelled.
        if (slot.index >= text.slotTexts.size()) continue;
        style.label(panel, "Slot" + std::to_string(slot.index + 1), {slot.x, plot.origin.y - 40.0f},
                    text.slotTexts[slot.index], TextSize::Caption, palette::text, {labelWidth, 44.0f});
    }
    // Whether the chart is empty is judged by the bars laid out, not by the number of values, so a
    // row of slots can still show this caption.
    if (layout.bars.empty() && !text.empty.empty())
        style.label(panel, "Empty", {plot.origin.x + plot.size.x * 0.5f, plot.origin.y + plot.size.y * 0.5f},
                    text.empty, TextSize::Caption, palette::muted, {plot.size.x - 40.0f, 48.0f});
    return panel;
}

}  // namespace zenvi::scenes
