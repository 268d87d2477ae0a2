// Text placement for the page's canvas, mirroring the desktop's software renderer line for line.
#include "platform/web/canvas_text.h"

#include <algorithm>
#include <cmath>

#include "platform/text_rasterizer.h"

namespace zenvi::platform::web {

namespace {

// DejaVu Sans (regular and bold alike) in its font units.
constexpr int kUnitsPerEm = 2048;
constexpr int kAscender = 1901;
// The depth below the baseline is kept positive, so the line's height is the plain sum of the two.
constexpr int kDescender = 483;
// The desktop's font library draws nothing bigger.
constexpr int kLargestPixelSize = 512;

// The limit is checked at the end of a frame, so a single frame may go past it.
constexpr std::size_t kMeasureCacheLimit = 2048;

// Adding the divisor less one before dividing rounds up, which holds for sizes that are not
// negative. At 16 pixels the ascender is 30416 / 2048 = 14.85, which gives 15.
int unitsToPixelsRoundedUp(int units, int pixelSize) { return (units * pixelSize + kUnitsPerEm - 1) / kUnitsPerEm; }

// The width is in design pixels, scale included. In a box at 10 that is 100 wide, a line of 40
// starts at 10, 40 or 70 for left, centre and right. A line wider than its box sticks out on both
// sides when centred and on the left when right-aligned.
float alignedLeft(const DrawText& text, float width) {
    float left = text.box.x;
    if (text.alignment == TextAlignment::Center) left += (text.box.width - width) * 0.5f;
    if (text.alignment == TextAlignment::Right) left += text.box.width - width;
    return left;
}

}  // namespace

LineMetrics dejaVuLineMetrics(int pixelSize) {
    const int size = std::clamp(pixelSize, 1, kLargestPixelSize);
    // The height is rounded once from the sum. At 10 pixels it is 12, while rounding the two parts
    // apart would give 10 + 3 = 13.
    return {unitsToPixelsRoundedUp(kAscender, size), unitsToPixelsRoundedUp(kAscender + kDescender, size)};
}

int drawnPixelSize(float fontSize) {
    // Written as a negation so that NaN also answers 0. From 0.5 on, lround gives at least 1.
    if (!(fontSize >= 0.5f)) return 0;
    return static_cast<int>(std::lround(std::min(fontSize, static_cast<float>(kLargestPixelSize))));
}

std::vector<PlacedLine> placeLines(const DrawText& text, TextMeasure& measure) {
    const int pixelSize = drawnPixelSize(text.fontSize);
    // The scale is divided by below, and these negated tests also turn away NaN.
    if (pixelSize < 1 || !(text.scale.x > 0.0f) || !(text.scale.y > 0.0f)) return {};
    const auto width = [&](std::string_view s) { return measure.lineWidth(s, pixelSize, text.bold); };
    const auto wholeWidth = [&](std::string_view s) { return static_cast<int>(std::ceil(width(s))); };
    // Lines are measured unscaled, so the box is brought to that measure: 200 wide at scale 2
    // leaves 100.
    const std::vector<std::string> lines = breakLines(text.text, text.box.width / text.scale.x, wholeWidth);
    const LineMetrics metrics = dejaVuLineMetrics(pixelSize);
    const float lineHeight = static_cast<float>(metrics.height) * text.scale.y;
    // y points up, so the stack starts half its height above the box's middle. Two lines of 19 in
    // a box from 0 to 100 start at 69, with bottoms at 50 and 31.
    const float top = text.box.y + text.box.height * 0.5f + lineHeight * static_cast<float>(lines.size()) * 0.5f;
    const float baseline = static_cast<float>(metrics.height - metrics.ascent) * text.scale.y;
    const bool unscaled = text.scale.x == 1.0f && text.scale.y == 1.0f;
    std::vector<PlacedLine> placed;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // An empty line places nothing but still counts in the stack, so the gap it makes remains.
        if (lines[i].empty()) continue;
        float left = alignedLeft(text, width(lines[i]) * text.scale.x);
        float bottom = top - lineHeight * static_cast<float>(i + 1);
        // Whole pixels keep unscaled text crisp, as on the desktop.
        if (unscaled) left = std::round(left), bottom = std::round(bottom);
        placed.push_back({lines[i], {left, bottom + baseline}});
    }
    return placed;
}

float MeasureCache::lineWidth(std::string_view utf8, int pixelSize, bool bold) {
    // The key holds a view and the map compares it directly with its strings, so a hit allocates
    // nothing.
    const auto key = std::make_tuple(utf8, pixelSize, bold);
    auto found = widths_.find(key);
    if (found == widths_.end())
        found = widths_.emplace(std::make_tuple(std::string(utf8), pixelSize, bold), Width{measure_(utf8, pixelSize, bold), 0}).first;
    found->second.lastUsed = frame_;
    return found->second.pixels;
}

void MeasureCache::endFrame() {
    // The frame number must rise only after this, since a width used in this frame is known by
    // carrying the current number.
    if (widths_.size() > kMeasureCacheLimit) std::erase_if(widths_, [&](const auto& e) { return e.second.lastUsed != frame_; });
    ++frame_;
}

}  // namespace zenvi::platform::web
