// The screen audit's measures: the contrast of a text against the pixels behind its glyphs, and the
// rectangle rules (overlap, the screen's edge) that controls, tiles and texts must keep.
#pragma once

#include <optional>

#include "platform/math.h"
#include "platform/texture.h"

namespace zenvi::testing::audit {

// The relative luminance of a colour, 0 for black to 1 for white, as sRGB defines it.
double relativeLuminance(platform::Pixel pixel);
// (lighter + 0.05) / (darker + 0.05): 1 for equal colours, 21 for black on white.
double contrastRatio(platform::Pixel a, platform::Pixel b);

// A mask is a text painted alone, white on black: its red channel is the glyph coverage.
inline constexpr int kGlyphCoverage = 128;  // from half coverage a pixel counts as part of a glyph

// The contrast that nine in ten of a text's glyph pixels reach, each pixel that `glyphs` marks (red from
// kGlyphCoverage) comparing the frame as shown with the frame painted without the text; nothing when no
// pixel is marked. The three textures are the same area of the screen.
std::optional<double> textContrast(const platform::Texture& shown, const platform::Texture& without,
                                   const platform::Texture& glyphs);

// The rectangle of a mask's inked pixels (any coverage), in the mask's own pixels; nothing when blank.
std::optional<platform::PixelRect> inkBounds(const platform::Texture& mask);

// The overlap of two rectangles; an empty rectangle when they only touch or lie apart.
platform::Rect intersection(platform::Rect a, platform::Rect b);
// True when two rectangles share an area at least `least` pixels wide and high.
bool overlaps(platform::Rect a, platform::Rect b, float least = 1.0f);
// True when part of the rectangle lies more than `slack` pixels outside the screen.
bool cutByScreen(platform::Rect r, platform::Vec2 screen, float slack = 0.5f);
// True when the rectangle comes within `margin` pixels of an edge of the screen (or crosses it).
bool touchesScreenEdge(platform::Rect r, platform::Vec2 screen, float margin);

}  // namespace zenvi::testing::audit
