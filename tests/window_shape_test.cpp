// The desktop window keeps its place when a scene turns it and comes back at the size the player gave.
#include "platform/window_shape.h"

#include <gtest/gtest.h>

#include <vector>

namespace zenvi::platform {
namespace {

TEST(WindowShape, EachOrientationComesBackAtTheSizeThePlayerGaveIt) {
    const WindowSize portraitDefault{540, 960};
    const WindowSize landscapeDefault{960, 540};
    OrientationSizes sizes;
    EXPECT_EQ(sizes.sizeFor(false, portraitDefault), portraitDefault) << "nothing remembered yet";
    EXPECT_EQ(sizes.sizeFor(true, landscapeDefault), landscapeDefault);
    sizes.remember(false, {600, 1000});   // the player widened a portrait scene's window
    EXPECT_EQ(sizes.sizeFor(true, landscapeDefault), landscapeDefault) << "the other orientation is its own";
    sizes.remember(true, {1400, 700});
    sizes.remember(false, {0, 1000});     // a window with no area is no size to come back to
    EXPECT_EQ(sizes.sizeFor(false, portraitDefault), (WindowSize{600, 1000}));
    EXPECT_EQ(sizes.sizeFor(true, landscapeDefault), (WindowSize{1400, 700}));
}

TEST(WindowShape, TheTurnedWindowKeepsItsCornerAndStaysOnTheDisplay) {
    const DisplayArea display{0, 30, 1920, 1050};
    struct Case {
        const char* name;
        WindowPlace current;
        WindowSize size;
        WindowPlace expected;
    };
    const std::vector<Case> cases = {
        {"room enough: the corner stays", {300, 100}, {960, 540}, {300, 100}},
        {"too far right: moved in", {1500, 100}, {960, 540}, {960, 100}},
        {"too low: moved up", {300, 700}, {540, 960}, {300, 120}},
        {"above the usable area: moved down", {300, 0}, {540, 960}, {300, 30}},
        {"larger than the display: the top-left shows", {100, 100}, {2400, 1200}, {0, 30}},
    };
    for (const Case& c : cases) EXPECT_EQ(keptPlace(c.current, c.size, display), c.expected) << c.name;
    EXPECT_EQ(keptPlace({-5, 7}, {100, 100}, {}), (WindowPlace{-5, 7})) << "no display known: left alone";
}

}  // namespace
}  // namespace zenvi::platform
