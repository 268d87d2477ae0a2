// The scalable star: the painted star's corners, colours and rounding, turned the right way up for SVG.
#include "art/star_svg.h"

#include <gtest/gtest.h>

#include <regex>
#include <sstream>
#include <string>
#include <vector>

#include "art/icons.h"

namespace zenvi::art {
namespace {

std::vector<std::string> allMatches(const std::string& text, const std::string& pattern) {
    std::vector<std::string> out;
    const std::regex re(pattern);
    for (auto it = std::sregex_iterator(text.begin(), text.end(), re); it != std::sregex_iterator(); ++it)
        out.push_back((*it)[1]);
    return out;
}

std::vector<platform::Vec2> parsePoints(const std::string& list) {
    std::vector<platform::Vec2> points;
    std::istringstream in(list);
    std::string pair;
    while (in >> pair) {
        const auto comma = pair.find(',');
        points.push_back({std::stof(pair.substr(0, comma)), std::stof(pair.substr(comma + 1))});
    }
    return points;
}

TEST(StarSvg, DrawsThePaintedCornersWithYDownAndTheSameRounding) {
    const std::string svg = starSvg();
    const StarLook look = starLook();
    const auto polygons = allMatches(svg, "points=\"([^\"]+)\"");
    ASSERT_EQ(polygons.size(), 2u) << svg;  // the rim, then the face over it
    for (const std::string& list : polygons) {
        const auto points = parsePoints(list);
        ASSERT_EQ(points.size(), look.corners.size());
        for (std::size_t i = 0; i < points.size(); ++i) {
            EXPECT_NEAR(points[i].x, look.corners[i].x, 1e-3f) << i;
            EXPECT_NEAR(points[i].y, 24.0f - look.corners[i].y, 1e-3f) << i;
        }
    }
    // A polygon grown by g on every side is the polygon stroked 2g wide with round joins.
    const auto widths = allMatches(svg, "stroke-width=\"([^\"]+)\"");
    ASSERT_EQ(widths.size(), 2u);
    EXPECT_FLOAT_EQ(std::stof(widths[0]), 2.0f * look.rimGrowth);
    EXPECT_FLOAT_EQ(std::stof(widths[1]), 2.0f * look.faceGrowth);
    EXPECT_EQ(allMatches(svg, "stroke-linejoin=\"(round)\"").size(), 2u);
}

TEST(StarSvg, PointsUpAndLightensUpwardsAsThePaintedStarDoes) {
    const std::string svg = starSvg();
    const auto points = parsePoints(allMatches(svg, "points=\"([^\"]+)\"").front());
    for (std::size_t i = 1; i < points.size(); ++i) EXPECT_LT(points[0].y, points[i].y) << i;
    // The painted star: opaque just under its top point, clear at the same height beside it.
    const platform::Texture painted = paintIcon(Icon::Star, 240);
    const float unit = 240.0f / 24.0f;
    const int topX = static_cast<int>(points[0].x * unit), topY = static_cast<int>((24.0f - points[0].y - 0.5f) * unit);
    EXPECT_EQ(painted.at(topX, topY).a, 255);
    EXPECT_EQ(painted.at(topX - 40, topY).a, 0);
    // The gradient's first stop is the bottom colour and sits lower on the page (larger y) than the last.
    const auto y1 = allMatches(svg, "y1=\"([^\"]+)\""), y2 = allMatches(svg, "y2=\"([^\"]+)\"");
    ASSERT_EQ(y1.size(), 1u);
    ASSERT_EQ(y2.size(), 1u);
    EXPECT_GT(std::stof(y1[0]), std::stof(y2[0]));
    const auto stops = allMatches(svg, "stop-color=\"(#[0-9A-F]{6})\"");
    ASSERT_EQ(stops.size(), 2u);
    EXPECT_EQ(stops[0], "#FFB020");  // the face's bottom, as painted
    EXPECT_EQ(stops[1], "#FFDB5C");
}

}  // namespace
}  // namespace zenvi::art
