// What drawing needs of a font: measuring and rasterising one line of UTF-8 text, and breaking lines.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "platform/texture.h"

namespace zenvi::platform {

// A backend's font. Lines come back white with the glyph coverage in alpha, so a tint colours them.
class TextRasterizer {
public:
    virtual ~TextRasterizer() = default;
    // Width of the line in pixels at the pixel size.
    virtual int lineWidth(std::string_view utf8, int pixelSize, bool bold) = 0;
    // Height of one line (ascent to descent) at the pixel size.
    virtual int lineHeight(int pixelSize) = 0;
    // The line drawn, rows from the bottom; empty for an empty line or a size below 1.
    virtual Texture renderLine(std::string_view utf8, int pixelSize, bool bold) = 0;
};

// Breaks a text into lines: at every "\n", and at spaces wherever a line would be wider than maxWidth
// (a single word wider than that keeps a line of its own). maxWidth ≤ 0 breaks only at "\n".
std::vector<std::string> breakLines(std::string_view text, float maxWidth,
                                    const std::function<int(std::string_view)>& measure);

}  // namespace zenvi::platform
