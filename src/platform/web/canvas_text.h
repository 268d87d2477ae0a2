// Where the lines of a text go on the page's canvas: broken and placed in their box as the desktop does.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include "platform/draw_list.h"

namespace zenvi::platform::web {

// The vertical size of a line of DejaVu Sans at a pixel size: the ascent above the baseline and the whole
// height, each rounded up as the desktop's font library rounds them.
struct LineMetrics {
    int ascent = 0;
    int height = 0;
    friend bool operator==(LineMetrics, LineMetrics) = default;
};
LineMetrics dejaVuLineMetrics(int pixelSize);

// The pixel size a text is drawn at: its font size rounded, no bigger than the desktop draws; 0 when too small.
int drawnPixelSize(float fontSize);

// Widths of lines in the page's font.
class TextMeasure {
public:
    virtual ~TextMeasure() = default;
    // Width in pixels of one line of UTF-8 text at the pixel size.
    virtual float lineWidth(std::string_view utf8, int pixelSize, bool bold) = 0;
};

// One line of a text: where its baseline starts, in design pixels (origin bottom left, y up).
struct PlacedLine {
    std::string text;
    Vec2 origin;
    friend bool operator==(const PlacedLine&, const PlacedLine&) = default;
};

// The text's non-empty lines, broken at spaces to fit the box and stacked about its middle; nothing for a
// text too small or squashed to draw.
std::vector<PlacedLine> placeLines(const DrawText& text, TextMeasure& measure);

// Keeps the widths a slower measure answered, until the fonts change or many go unused.
class MeasureCache final : public TextMeasure {
public:
    using Measure = std::function<float(std::string_view utf8, int pixelSize, bool bold)>;
    explicit MeasureCache(Measure measure) : measure_(std::move(measure)) {}

    float lineWidth(std::string_view utf8, int pixelSize, bool bold) override;
    // Forgets every width (the page's fonts changed).
    void clear() { widths_.clear(); }
    // Ends a frame: once the cache is big, the widths not asked for in this frame go.
    void endFrame();
    std::size_t size() const { return widths_.size(); }

private:
    struct Width {
        float pixels = 0.0f;
        std::uint64_t lastUsed = 0;
    };
    Measure measure_;
    std::map<std::tuple<std::string, int, bool>, Width, std::less<>> widths_;
    std::uint64_t frame_ = 0;
};

}  // namespace zenvi::platform::web
