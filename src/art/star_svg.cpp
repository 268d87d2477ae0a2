// Writing the star's look as SVG text, with numbers printed the same way on every machine.
#include "art/star_svg.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <vector>

#include "art/icons.h"

namespace zenvi::art {
namespace {

constexpr float kGridSide = 24.0f;

std::string number(float value) {
    std::array<char, 32> text{};
    const auto result = std::to_chars(text.data(), text.data() + text.size(), value, std::chars_format::fixed, 3);
    std::string out(text.data(), result.ptr);
    // Trailing zeros say nothing; "-0" would be an odd thing to print.
    while (out.back() == '0') out.pop_back();
    if (out.back() == '.') out.pop_back();
    return out == "-0" ? "0" : out;
}

std::string hex(platform::Color color) {
    const auto channel = [](float c) { return static_cast<int>(std::lround(std::clamp(c, 0.0f, 1.0f) * 255.0f)); };
    std::array<char, 8> text{};
    std::snprintf(text.data(), text.size(), "#%02X%02X%02X", channel(color.r), channel(color.g), channel(color.b));
    return text.data();
}

std::string pointList(const std::vector<platform::Vec2>& corners) {
    std::string out;
    for (const platform::Vec2 corner : corners) {
        if (!out.empty()) out += ' ';
        out += number(corner.x) + ',' + number(kGridSide - corner.y);
    }
    return out;
}

// A polygon grown by `growth` on every side: filled, and stroked twice as wide with round joins.
std::string grownPolygon(const std::string& points, const std::string& paint, float growth) {
    return "  <polygon points=\"" + points + "\" fill=\"" + paint + "\" stroke=\"" + paint + "\" stroke-width=\"" +
           number(2.0f * growth) + "\" stroke-linejoin=\"round\"/>\n";
}

}  // namespace

std::string starSvg() {
    const StarLook look = starLook();
    float lowest = look.corners.front().y, highest = lowest;
    for (const platform::Vec2 corner : look.corners) {
        lowest = std::min(lowest, corner.y);
        highest = std::max(highest, corner.y);
    }
    // The painter blends the face over the grown face's own height, bottom to top.
    const std::string faceBottomY = number(kGridSide - (lowest - look.faceGrowth));
    const std::string faceTopY = number(kGridSide - (highest + look.faceGrowth));
    const std::string points = pointList(look.corners);
    return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n"
           "<svg xmlns=\"http://www.w3.org/2000/svg\" width=\"24\" height=\"24\" viewBox=\"0 0 24 24\">\n"
           "  <defs>\n"
           "    <linearGradient id=\"face\" gradientUnits=\"userSpaceOnUse\" x1=\"0\" y1=\"" + faceBottomY +
           "\" x2=\"0\" y2=\"" + faceTopY + "\">\n"
           "      <stop offset=\"0\" stop-color=\"" + hex(look.faceBottom) + "\"/>\n"
           "      <stop offset=\"1\" stop-color=\"" + hex(look.faceTop) + "\"/>\n"
           "    </linearGradient>\n"
           "  </defs>\n" +
           grownPolygon(points, hex(look.rim), look.rimGrowth) + grownPolygon(points, "url(#face)", look.faceGrowth) +
           "</svg>\n";
}

}  // namespace zenvi::art
