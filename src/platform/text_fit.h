// Larger text where it fits: each text of a draw list grows by up to a factor, as far as its box allows.
#pragma once

#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <tuple>

#include "platform/draw_list.h"

namespace zenvi::platform {

// What fitting needs of the backend's font, at whole pixel sizes.
struct TextMetrics {
    std::function<float(std::string_view utf8, int pixelSize, bool bold)> lineWidth;
    std::function<float(int pixelSize)> lineHeight;
};

// The largest whole pixel size from the text's own up to `factor` times it whose lines, broken at spaces to
// the box's width, each fit that width and together its height. A text that does not fit at its own size
// keeps it: larger text never cuts what fitted.
float fittedFontSize(const DrawText& text, float factor, const TextMetrics& metrics);

// fittedFontSize for every text of the list, remembering the answers while the texts stay the same.
class TextEnlarger {
  public:
    explicit TextEnlarger(TextMetrics metrics) : metrics_(std::move(metrics)) {}
    // Sets each text's font size to its fitted size for the factor; a factor of 1 or less changes nothing.
    void apply(DrawList& list, float factor);
    // Forgets the answers (the fonts changed).
    void clear() { sizes_.clear(); }

  private:
    using Key = std::tuple<std::string, float, float, float, float, float, bool, float>;
    TextMetrics metrics_;
    std::map<Key, float> sizes_;
};

}  // namespace zenvi::platform
