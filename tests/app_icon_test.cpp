// The home-screen icon: a launcher's round mask never cuts the star, the rounded one has clear corners, and
// every pixel of the ground is opaque so no launcher shows through it.
#include "art/app_icon.h"

#include <gtest/gtest.h>

#include <cmath>

namespace zenvi::art {
namespace {

using platform::Color;
using platform::Pixel;
using platform::Texture;

constexpr Color kBottom{0.07f, 0.11f, 0.19f, 1.0f};
constexpr Color kTop{0.12f, 0.16f, 0.28f, 1.0f};

// Far from both ends of the ground's blend: a pixel of the star.
bool isStar(Pixel p) { return p.r > 120 && p.r > p.b + 60; }

float fromCentre(const Texture& t, int x, int y) {
    const float half = static_cast<float>(t.width()) * 0.5f;
    return std::hypot(static_cast<float>(x) + 0.5f - half, static_cast<float>(y) + 0.5f - half);
}

TEST(AppIconTest, TheStarStaysInsideWhatEachShapeShows) {
    struct Case {
        AppIconShape shape;
        float shownRadius;  // of the side: what a launcher may show of the icon at least
        bool clearCorners;
    };
    const Case cases[] = {{AppIconShape::Maskable, 0.40f, false}, {AppIconShape::Rounded, 0.47f, true}};
    for (const Case& c : cases) {
        const Texture icon = paintAppIcon(192, c.shape, kBottom, kTop);
        ASSERT_EQ(icon.width(), 192);
        int star = 0, outside = 0, seeThrough = 0;
        for (int y = 0; y < icon.height(); ++y)
            for (int x = 0; x < icon.width(); ++x) {
                const Pixel p = icon.at(x, y);
                if (isStar(p)) ++star;
                if (isStar(p) && fromCentre(icon, x, y) > c.shownRadius * 192.0f) ++outside;
                if (fromCentre(icon, x, y) < 0.5f * 192.0f && p.a != 255) ++seeThrough;
            }
        EXPECT_GT(star, 192 * 192 / 8) << "the star is there, and large";
        EXPECT_EQ(outside, 0) << "no point of the star where a mask may cut";
        EXPECT_EQ(seeThrough, 0) << "the ground is opaque";
        EXPECT_EQ(icon.at(0, 0).a == 0, c.clearCorners);
        EXPECT_EQ(icon.at(191, 191).a == 0, c.clearCorners);
    }
}

TEST(AppIconTest, ASizeOutOfRangeGivesNoIcon) {
    EXPECT_TRUE(paintAppIcon(0, AppIconShape::Rounded, kBottom, kTop).empty());
    EXPECT_TRUE(paintAppIcon(4097, AppIconShape::Maskable, kBottom, kTop).empty());
    EXPECT_EQ(paintAppIcon(1, AppIconShape::Maskable, kBottom, kTop).width(), 1);
}

}  // namespace
}  // namespace zenvi::art
