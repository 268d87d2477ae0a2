// The pixel bounds of drawn items: whatever the coordinates (far off screen, infinite, NaN), the bounds
// lie on the screen, and no float is converted to an int it does not fit.
#include <gtest/gtest.h>

#include <limits>

#include "platform/draw_list.h"

namespace zenvi::platform {
namespace {

DrawItem quadAt(float x0, float y0, float x1, float y1) {
    DrawQuad quad;
    quad.corners = {Vec2{x0, y0}, Vec2{x1, y0}, Vec2{x1, y1}, Vec2{x0, y1}};
    return {quad};
}

TEST(PixelBounds, StayOnTheScreenForAnyCoordinates) {
    constexpr float inf = std::numeric_limits<float>::infinity();
    constexpr float nan = std::numeric_limits<float>::quiet_NaN();
    const struct {
        const char* name;
        DrawItem item;
        PixelRect expected;
    } cases[] = {
        {"on screen", quadAt(10.2f, 20.5f, 30.5f, 40.0f), {10, 20, 21, 20}},
        {"dragged to 1e30", quadAt(1e30f, 1e30f, 2e30f, 2e30f), {}},
        {"dragged to -1e30", quadAt(-2e30f, -2e30f, -1e30f, -1e30f), {}},
        {"across everything", quadAt(-1e30f, -1e30f, 1e30f, 1e30f), {0, 0, 100, 50}},
        {"infinite", quadAt(-inf, -inf, inf, inf), {0, 0, 100, 50}},
        {"NaN", quadAt(nan, 0.0f, 10.0f, 10.0f), {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const PixelRect r = pixelBounds(c.item, 100, 50);
        EXPECT_EQ(r.x, c.expected.x);
        EXPECT_EQ(r.y, c.expected.y);
        EXPECT_EQ(r.width, c.expected.width);
        EXPECT_EQ(r.height, c.expected.height);
    }
    DrawText text;
    text.text = "far";
    text.box = {1e30f, 1e30f, 10.0f, 10.0f};
    const PixelRect r = pixelBounds(DrawItem{text}, 100, 50);
    EXPECT_EQ(r.width, 0);
}

}  // namespace
}  // namespace zenvi::platform
