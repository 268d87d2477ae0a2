// Laying a line out glyph by glyph.
#include "platform/freetype/line_shape.h"

#include <algorithm>

#include "platform/utf8.h"

namespace zenvi::platform::freetype {

namespace {

constexpr char32_t kReplacement = 0xFFFD;
// A pen beyond this (some 16 million pixels) gives up on the line, long before its 26.6 position overflows.
constexpr int kFarthestPen = 1 << 30;

// Characters that only steer how text is shaped or broken (soft hyphen, joiners, direction marks, variation
// selectors and the like): shown as nothing, with no advance.
bool isInvisibleFormat(char32_t c) {
    return c == 0x00AD || c == 0x034F || c == 0x061C || (c >= 0x17B4 && c <= 0x17B5) ||
           (c >= 0x180B && c <= 0x180F) || (c >= 0x200B && c <= 0x200F) || (c >= 0x202A && c <= 0x202E) ||
           (c >= 0x2060 && c <= 0x206F) || (c >= 0xFE00 && c <= 0xFE0F) || c == 0xFEFF ||
           (c >= 0xFFF0 && c <= 0xFFF8) || (c >= 0x1D173 && c <= 0x1D17A) || (c >= 0xE0000 && c <= 0xE0FFF);
}

int floorPixels(int value) { return (value & -64) / 64; }

// The character drawn for the code point at a position, and how many bytes it took.
std::pair<char32_t, std::size_t> characterAt(std::string_view utf8, std::size_t at) {
    const Utf8Step step = decodeUtf8(utf8, at);
    if (!step.valid) return {kReplacement, step.length};
    return {step.codePoint == 0 ? U' ' : step.codePoint, step.length};
}

}  // namespace

std::optional<LineShape> shapeLine(Face& face, std::string_view utf8) {
    LineShape line;
    line.maxY = face.height();
    const unsigned space = face.glyphIndex(U' ');
    int pen = 0;
    for (std::size_t at = 0; at < utf8.size();) {
        const auto [character, length] = characterAt(utf8, at);
        at += length;
        const bool invisible = isInvisibleFormat(character);
        if (invisible && space == 0) continue;
        const unsigned glyph = invisible ? space : face.glyphIndex(character);
        const std::optional<GlyphMetrics> metrics = face.metrics(glyph);
        if (!metrics) return std::nullopt;
        line.glyphs.push_back({glyph, pen});
        const int left = floorPixels(pen) + metrics->box.left;
        const int top = face.ascent() - metrics->box.top;
        line.minX = std::min(line.minX, left);
        line.maxX = std::max(line.maxX, left + metrics->box.width);
        line.minY = std::min(line.minY, top);
        line.maxY = std::max(line.maxY, top + metrics->box.rows);
        if (!invisible) pen += metrics->advance;
        if (pen > kFarthestPen) return std::nullopt;
    }
    line.maxX = std::max(line.maxX, floorPixels(pen));
    return line;
}

}  // namespace zenvi::platform::freetype
