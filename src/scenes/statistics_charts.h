// Draws a bar chart laid out by chart_layout on a panel of the game's look: title, unit, value ticks with
// lines across, bars, and the slots' labels under the axis.
#pragma once

#include <span>
#include <string>
#include <vector>

#include "platform/scene_object.h"
#include "platform/text_catalog.h"
#include "scenes/style.h"

namespace zenvi::scenes {

struct ChartText {
    std::string title;
    std::string unit;                    // over the value labels, e.g. "сек."
    std::vector<std::string> slotTexts;  // one per value; only the laid out slots show theirs
    std::string empty;                   // shown in the plot while every value is 0
    std::size_t labelEvery = 1;
};

// A panel of `size` at `centre` under `parent`, named `name`, holding the chart of `values`.
platform::SceneObject& addBarChart(platform::SceneObject& parent, Style& style, std::string name,
                                   platform::Vec2 centre, platform::Vec2 size, std::span<const float> values,
                                   const ChartText& text);

// A tick's value as its label shows it: whole numbers plainly, others with one decimal after the language's
// decimal sign (a comma in the game's default language, which speaks when no catalogue is given).
std::string tickText(const platform::TextCatalog& words, float value);
std::string tickText(float value);

}  // namespace zenvi::scenes
