// Painted shapes: our own sine, coverage that adds up to the true area, arcs and polygons, and panels.
#include "art/shapes.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

namespace zenvi::art {
namespace {

using platform::Color;
using platform::Pixel;
using platform::Texture;
using platform::Vec2;

// Checks the painting code by geometry that can be worked out by hand. Shapes are signed distance
// functions, negative inside and positive outside, so points with a known position test them
// directly. fill() turns a shape into pixel opacity, and paintPanel() stacks shadow, lip, border
// and face into a texture whose margins come from panelInsets(). Texture rows count upwards from
// the bottom, which the panel checks depend on.
TEST(Shapes, DirectionFollowsTheCircleAtAnyAngle) {
    // Besides the quadrant borders, the list has angles below zero and past a full turn, so the
    // reduction to one turn is tested as well.
    for (const float degrees : {0.0f, 17.0f, 45.0f, 90.0f, 126.0f, 180.0f, 233.5f, 270.0f, 359.0f, 360.0f,
                                450.0f, -30.0f, -200.0f, 1000.0f}) {
        const Vec2 d = direction(degrees);
        // The reference is worked out in double, so the difference measured is practically all
        // direction()'s own.
        const double radians = static_cast<double>(degrees) * 3.14159265358979323846 / 180.0;
        EXPECT_NEAR(d.x, std::cos(radians), 2e-5) << degrees;
        EXPECT_NEAR(d.y, std::sin(radians), 2e-5) << degrees;
    }
}

TEST(Shapes, CoverageOfADiscAddsUpToItsArea) {
    for (const float radius : {3.3f, 10.0f, 27.75f}) {
        Texture t(64, 64);
        // The centre lies off the pixel grid, so the rim crosses pixels unevenly, and the largest
        // disc still fits: 31.7 - 27.75 leaves about 4 pixels at the left.
        fill(t, disc({31.7f, 32.2f}, radius), Color::white());
        float opacity = 0.0f;
        for (const Pixel p : t.pixels()) opacity += static_cast<float>(p.a) / 255.0f;
        const float area = 3.14159265f * radius * radius;
        // One percent plus a fixed 1: for radius 10 the area is about 314 and the allowance about
        // 4.1. The fixed part keeps the bound fair for the smallest disc, whose one percent is
        // only about 0.3.
        EXPECT_NEAR(opacity, area, 0.01f * area + 1.0f) << radius;
    }
}

TEST(Shapes, ArcCoversOnlyItsSweep) {
    struct Case {
        float from, sweep;
        float inside[3];
        float outside[2];
    };
    // The second case starts at 150 and sweeps 300 degrees, ending at 450, which is 90. Only 90 to
    // 150 stays open, so 110 and 125 must be outside while 60 is inside.
    const Case cases[] = {
        {0.0f, 90.0f, {10.0f, 45.0f, 80.0f}, {135.0f, 300.0f}},
        {150.0f,
         300.0f,
         {180.0f, 300.0f, 60.0f},
         {110.0f, 125.0f}},  // past a half turn, the gap at the upper left
        {-45.0f, 90.0f, {-30.0f, 0.0f, 30.0f}, {90.0f, 180.0f}},
        {350.0f, 20.0f, {355.0f, 0.0f, 5.0f}, {30.0f, 330.0f}},  // across the zero angle
    };
    const Vec2 centre{50.0f, 50.0f};
    for (const Case& c : cases) {
        const Shape a = arc(centre, 30.0f, 4.0f, c.from, c.sweep);
        const auto onCircle = [&](float degrees) {
            const Vec2 d = direction(degrees);
            return Vec2{centre.x + 30.0f * d.x, centre.y + 30.0f * d.y};
        };
        for (const float degrees : c.inside)
            EXPECT_LT(a.distance(onCircle(degrees)), -1.5f) << c.from << " " << degrees;
        // The nearest outside probes lie 20 degrees past an end, about 2 · 30 · sin 10° = 10.4
        // units away, so a distance above 5 leaves room for the stroke's width.
        for (const float degrees : c.outside)
            EXPECT_GT(a.distance(onCircle(degrees)), 5.0f) << c.from << " " << degrees;
    }
}

TEST(Shapes, PolygonsKeepTheirNotchesAndCutsGoThrough) {
    // An L: the upper right square is the notch.
    const Shape ell = polygon({{0, 0}, {20, 0}, {20, 10}, {10, 10}, {10, 20}, {0, 20}});
    EXPECT_LT(ell.distance({5, 15}), 0.0f);
    EXPECT_LT(ell.distance({15, 5}), 0.0f);
    // The point is 5 units from both edges of the notch. A polygon that filled the notch in would
    // give zero or less here.
    EXPECT_NEAR(ell.distance({15, 15}), 5.0f, 1e-4f);

    // The discs overlap between x = 5 and 10, and the hole has radius 4, so the three probes hit
    // the hole, the overlap, and the part that only the second disc covers.
    const Shape holed = subtract(unite(disc({0, 0}, 10), disc({15, 0}, 10)), disc({0, 0}, 4));
    EXPECT_GT(holed.distance({0, 0}), 0.0f);
    EXPECT_LT(holed.distance({7.5f, 0}), 0.0f);
    EXPECT_LT(holed.distance({20, 0}), 0.0f);
}

// A 200 × 100 body with every layer, so each can be found where it belongs.
struct PanelPaint : ::testing::Test {
    PanelLook look;
    // Face, border, lip and shadow get clearly different colours, so a single pixel tells which
    // layer is on top there.
    void SetUp() override {
        look.fill = {0.2f, 0.6f, 0.9f, 1.0f};
        look.cornerRadius = 30.0f;
        look.gradient = 0.3f;
        look.borderWidth = 5.0f;
        look.border = {1.0f, 0.0f, 0.0f, 1.0f};
        look.lipHeight = 8.0f;
        look.lip = {0.0f, 0.0f, 1.0f, 1.0f};
        look.shadowBlur = 12.0f;
        look.shadowOffset = 4.0f;
        look.shadow = {0.0f, 0.0f, 0.0f, 0.5f};
    }
};

TEST_F(PanelPaint, LayersSitWhereTheyBelong) {
    const Insets in = panelInsets(look);
    // The sides need the blur of 12. Below come the lip, the blur and the downward offset, 8 + 12
    // + 4 = 24; above, the offset takes 4 off the blur and leaves 8.
    EXPECT_EQ(in, (Insets{12, 12, 24, 8}));
    const Texture t = paintPanel(200, 100, look);
    ASSERT_EQ(t.width(), 224);
    ASSERT_EQ(t.height(), 132);
    const int left = in.left, bottom = in.bottom, midX = left + 100, midY = bottom + 50;

    EXPECT_EQ(t.at(0, t.height() - 1).a, 0) << "upper left corner";
    EXPECT_EQ(t.at(t.width() - 1, t.height() - 1).a, 0) << "upper right corner";
    // The corner circle's centre is 30 pixels in from both edges, so this pixel is about 39 from
    // it, well beyond the radius of 30.
    EXPECT_EQ(t.at(left + 2, bottom + 97).a, 0) << "outside the body's rounded corner";
    EXPECT_EQ(t.at(midX, midY).a, 255) << "centre";
    EXPECT_EQ(t.at(left + 2, midY), (Pixel{255, 0, 0, 255})) << "border at the left edge";
    EXPECT_EQ(t.at(midX, bottom + 97), (Pixel{255, 0, 0, 255})) << "border at the top edge";
    EXPECT_EQ(t.at(midX, bottom - 4), (Pixel{0, 0, 255, 255})) << "the lip under the body";
    // Both samples are 10 pixels from an edge, clear of the 5 pixel border, so only the face's
    // gradient can make them differ.
    const Pixel high = t.at(midX, bottom + 90), low = t.at(midX, bottom + 10);
    EXPECT_GT(high.g, low.g + 20) << "the top is lighter than the bottom";
    EXPECT_GT(t.at(midX, 2).a, 0) << "shadow below";
    EXPECT_LT(t.at(midX, 2).a, 128) << "shadow is soft";
    EXPECT_EQ(t.at(2, t.height() - 1).a, 0) << "no shadow above the upper corners";
}

TEST_F(PanelPaint, FaceAndBorderMeetWithoutASeam) {
    // A translucent face: where face and border share a pixel, the opacity never dips below either.
    look.fill.a = 0.5f;
    // Without shadow and lip nothing lies behind the face that could hide a dip in opacity.
    look.shadowBlur = 0.0f;
    look.lipHeight = 0.0f;
    const Texture t = paintPanel(200, 100, look);
    // The walk starts inside the border and crosses into the face near x = 5. Half opacity is
    // 127.5 of 255, so 127 allows for rounding down.
    for (int x = 2; x < 40; ++x) EXPECT_GE(t.at(x, 50).a, 127) << x;
}

TEST_F(PanelPaint, UnpaintableSizesGiveAnEmptyTexture) {
    for (const auto& [w, h] : {std::pair{0, 10}, {10, -1}, {100000, 10}})
        EXPECT_TRUE(paintPanel(w, h, look).empty());
    // One pixel is still paintable, although the border and the corner radius are far larger than
    // the panel.
    EXPECT_FALSE(paintPanel(1, 1, look).empty());
}

}  // namespace
}  // namespace zenvi::art
