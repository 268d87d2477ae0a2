// The browser page's letterbox: the design screen fitted to any window, and page points back on it.
#include <gtest/gtest.h>

#include "platform/web/web_page.h"

namespace zenvi::platform::web {
namespace {

TEST(CanvasLayoutTest, TheDesignFitsCentredWithABackingStoreOfTheDevicePixels) {
    struct Case {
        Vec2 window, design;
        float ratio;
        CanvasLayout expected;
    };
    const Case cases[] = {
        // A phone in portrait: full width, bands above and below.
        {{412, 915}, {1080, 1920}, 2.625f, {0, 91, 412, 732, 1082, 1922}},
        // A desktop window shows a portrait scene with bands at the sides, a landscape one full width.
        {{1280, 800}, {1080, 1920}, 1.0f, {415, 0, 450, 800, 450, 800}},
        {{1280, 800}, {1920, 1080}, 1.0f, {0, 40, 1280, 720, 1280, 720}},
        // A missing ratio counts as 1; an empty window gives nothing to draw on.
        {{1280, 800}, {1920, 1080}, 0.0f, {0, 40, 1280, 720, 1280, 720}},
        {{0, 800}, {1920, 1080}, 1.0f, {}},
    };
    for (const Case& c : cases) EXPECT_EQ(fitCanvas(c.window, c.design, c.ratio), c.expected) << c.window.x;
}

TEST(CanvasLayoutTest, PagePointsLandOnTheDesignScreenWithYUp) {
    const CanvasLayout layout = fitCanvas({1280, 800}, {1080, 1920}, 1.0f);
    const Vec2 design{1080, 1920};
    EXPECT_EQ(pageToDesign({415, 0}, layout, design), (Vec2{0, 1920}));     // top left
    EXPECT_EQ(pageToDesign({865, 800}, layout, design), (Vec2{1080, 0}));   // bottom right
    EXPECT_EQ(pageToDesign({640, 400}, layout, design), (Vec2{540, 960}));  // the middle
}

}  // namespace
}  // namespace zenvi::platform::web
