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

TEST(CanvasLayoutTest, ALandscapeSceneInAPortraitWindowIsTurnedToFillItsLength) {
    struct Case {
        const char* name;
        Vec2 window, design;
        bool mayTurn;
        CanvasLayout expected;
    };
    const Case cases[] = {
        // The phone held upright: the 1920 × 1080 scene lies along the 844 CSS pixels, 693 × 390 before the turn.
        {"a landscape scene on a portrait phone", {390, 844}, {1920, 1080}, true, {-152, 227, 693, 390, 693, 390, true}},
        {"without leave to turn it stays a strip", {390, 844}, {1920, 1080}, false, {0, 312, 390, 219, 390, 219, false}},
        {"a portrait scene is never turned", {390, 844}, {1080, 1920}, true, {0, 75, 390, 693, 390, 693, false}},
        {"a landscape window needs no turn", {844, 390}, {1920, 1080}, true, {75, 0, 693, 390, 693, 390, false}},
    };
    for (const Case& c : cases) EXPECT_EQ(fitCanvas(c.window, c.design, 1.0f, c.mayTurn), c.expected) << c.name;
}

TEST(CanvasLayoutTest, TheDesignKeepsClearOfTheSafeInsetsOfANotchAndAHomeBar) {
    struct Case {
        const char* name;
        Vec2 window, design;
        SafeInsets safe;
        CanvasLayout expected;
    };
    const Case cases[] = {
        // Upright: the bands share the room left between the notch (47) and the home bar (34).
        {"a portrait scene under a notch", {390, 844}, {1080, 1920}, {0, 47, 0, 34}, {0, 82, 390, 693, 390, 693, false}},
        {"a turned scene between them", {390, 844}, {1920, 1080}, {0, 47, 0, 34}, {-152, 233, 693, 390, 693, 390, true}},
        // Held sideways the notch is at one side; the scene is centred in what is left of the width.
        {"a landscape phone", {844, 390}, {1920, 1080}, {60, 0, 20, 21}, {114, 0, 656, 369, 656, 369, false}},
        // Insets that would leave nothing are ignored rather than hiding the game.
        {"insets wider than the window", {390, 844}, {1080, 1920}, {200, 0, 200, 0}, {0, 75, 390, 693, 390, 693, false}},
    };
    for (const Case& c : cases) EXPECT_EQ(fitCanvas(c.window, c.design, 1.0f, true, c.safe), c.expected) << c.name;
    const CanvasLayout below = fitCanvas({390, 844}, {1080, 1920}, 1.0f, true, {0, 47, 0, 34});
    EXPECT_EQ(pageToDesign({0, 82}, below, {1080, 1920}), (Vec2{0, 1920})) << "a tap at the box's top left";
}

TEST(CanvasLayoutTest, OnATurnedCanvasPagePointsLandWhereTheTurnedSceneShowsThem) {
    const Vec2 design{1920, 1080};
    const CanvasLayout layout = fitCanvas({390, 844}, design, 1.0f, true);
    ASSERT_TRUE(layout.turned);
    // Turned a quarter clockwise: the scene's top edge lies along the page's right, its left edge along the top.
    struct Case {
        const char* name;
        Vec2 page;
        Vec2 expected;
    };
    const Case cases[] = {
        {"the page's top right is the scene's top left", {390, 75.5f}, {0, 1080}},
        {"the page's bottom left is the scene's bottom right", {0, 768.5f}, {1920, 0}},
        {"the page's top left is the scene's bottom left", {0, 75.5f}, {0, 0}},
        {"the page's bottom right is the scene's top right", {390, 768.5f}, {1920, 1080}},
        {"the middle stays the middle", {195, 422}, {960, 540}},
    };
    for (const Case& c : cases) {
        const Vec2 at = pageToDesign(c.page, layout, design);
        EXPECT_NEAR(at.x, c.expected.x, 3.0f) << c.name;
        EXPECT_NEAR(at.y, c.expected.y, 3.0f) << c.name;
    }
}

}  // namespace
}  // namespace zenvi::platform::web
