// A line of UTF-8 laid out on a face: where each glyph's pen stands and the box all of them cover.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/freetype/freetype_face.h"

namespace zenvi::platform::freetype {

struct PlacedGlyph {
    unsigned glyph = 0;
    int penX = 0;  // 26.6 pixels from the line's start
};

// The box holds the line's height from the ascender down and every glyph's bitmap, in whole pixels with the
// baseline at y = ascent and y growing downwards; the pen's end stretches it to the right too.
struct LineShape {
    std::vector<PlacedGlyph> glyphs;
    int minX = 0;
    int maxX = 0;
    int minY = 0;
    int maxY = 0;
    int width() const { return maxX - minX; }
    int height() const { return maxY - minY; }
};

// Glyphs follow one another by their advances, without pair kerning: the font kerns no pair of the scripts
// the game writes under the default script, which lines have always been shaped with. A byte that is not
// UTF-8 shows the replacement character, NUL a space, and invisible format characters take no room.
// Nothing when a glyph cannot be loaded.
std::optional<LineShape> shapeLine(Face& face, std::string_view utf8);

}  // namespace zenvi::platform::freetype
