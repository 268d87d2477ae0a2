// The screen audit's measures: luminance after sRGB, glyph-pixel contrast, rectangle rules.
#include "screen_audit_measure.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace zenvi::testing::audit {

namespace {

// Undoes the sRGB curve, which is a straight line near black and a power above it. Grey 118 is
// 0.463 of full and comes out at about 0.181 of full light.
double linear(std::uint8_t channel) {
    const double c = channel / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

}  // namespace

double relativeLuminance(platform::Pixel p) {
    return 0.2126 * linear(p.r) + 0.7152 * linear(p.g) + 0.0722 * linear(p.b);
}

// The larger luminance goes on top, so the order of the arguments does not matter. The 0.05 keeps
// the divisor above zero: white on black gives 1.05 / 0.05 = 21.
double contrastRatio(platform::Pixel a, platform::Pixel b) {
    const double la = relativeLuminance(a), lb = relativeLuminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

std::optional<double> textContrast(const platform::Texture& shown, const platform::Texture& without,
                                   const platform::Texture& glyphs) {
    std::vector<double> ratios;
    const int width = std::min({shown.width(), without.width(), glyphs.width()});
    const int height = std::min({shown.height(), without.height(), glyphs.height()});
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
            if (glyphs.at(x, y).r >= kGlyphCoverage) ratios.push_back(contrastRatio(shown.at(x, y), without.at(x, y)));
    if (ratios.empty()) return std::nullopt;
    // Twenty ratios give index 2, the third lowest, so two bad pixels are forgiven and three are
    // not. With fewer than ten the index is 0 and the worst pixel decides.
    const auto tenth = ratios.begin() + static_cast<std::ptrdiff_t>(ratios.size() / 10);
    std::nth_element(ratios.begin(), tenth, ratios.end());
    return *tenth;
}

std::optional<platform::PixelRect> inkBounds(const platform::Texture& mask) {
    // The bounds start inside out, so x1 stays at -1 when no pixel has ink.
    int x0 = mask.width(), y0 = mask.height(), x1 = -1, y1 = -1;
    for (int y = 0; y < mask.height(); ++y)
        for (int x = 0; x < mask.width(); ++x)
            if (mask.at(x, y).r > 0) x0 = std::min(x0, x), y0 = std::min(y0, y), x1 = std::max(x1, x), y1 = std::max(y1, y);
    if (x1 < 0) return std::nullopt;
    // Both ends are inked pixels, hence the added 1: ink from column 2 to 5 is 4 wide.
    return platform::PixelRect{x0, y0, x1 - x0 + 1, y1 - y0 + 1};
}

platform::Rect intersection(platform::Rect a, platform::Rect b) {
    const float x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const float x1 = std::min(a.x + a.width, b.x + b.width), y1 = std::min(a.y + a.height, b.y + b.height);
    // Written as a negation so that a NaN coordinate also gives the empty rectangle.
    if (!(x1 > x0) || !(y1 > y0)) return {};
    return {x0, y0, x1 - x0, y1 - y0};
}

// The least size must be above zero, for the empty rectangle of two that lie apart would meet a
// least of 0.
bool overlaps(platform::Rect a, platform::Rect b, float least) {
    const platform::Rect both = intersection(a, b);
    return both.width >= least && both.height >= least;
}

bool cutByScreen(platform::Rect r, platform::Vec2 screen, float slack) {
    return r.x < -slack || r.y < -slack || r.x + r.width > screen.x + slack || r.y + r.height > screen.y + slack;
}

bool touchesScreenEdge(platform::Rect r, platform::Vec2 screen, float margin) {
    return r.x < margin || r.y < margin || r.x + r.width > screen.x - margin || r.y + r.height > screen.y - margin;
}

}  // namespace zenvi::testing::audit
