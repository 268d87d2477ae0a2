// Letterboxing the frame into a window, mapping window points back, and the scaled pixels.
#include "platform/frame_scaler.h"

#include <gtest/gtest.h>

#include <vector>

namespace zenvi::platform {
namespace {

TEST(FrameScaler, LetterboxKeepsProportionsAndCentres) {
    struct Case {
        int designW, designH, outW, outH;
        Letterbox expected;
    };
    const Case cases[] = {
        {1080, 1920, 540, 960, {0, 0, 540, 960, 0.5f}},       // exact half
        {1080, 1920, 1000, 960, {230, 0, 540, 960, 0.5f}},    // bars left and right
        {1920, 1080, 960, 1000, {0, 230, 960, 540, 0.5f}},    // bars above and below
        {1080, 1920, 0, 960, {}},                              // a window with no area
    };
    for (const Case& c : cases) EXPECT_EQ(fitLetterbox(c.designW, c.designH, c.outW, c.outH), c.expected);
}

TEST(FrameScaler, WindowPointsMapToDesignPointsWithYUp) {
    const Letterbox box = fitLetterbox(1080, 1920, 1000, 960);
    const Vec2 bottomLeft = outputToDesign(box, 1920, 230.0f, 960.0f);
    const Vec2 topRight = outputToDesign(box, 1920, 770.0f, 0.0f);
    EXPECT_EQ(bottomLeft, (Vec2{0.0f, 0.0f}));
    EXPECT_EQ(topRight, (Vec2{1080.0f, 1920.0f}));
}

TEST(FrameScaler, ShrinkingAveragesAndTheTopRowComesFirst) {
    Texture frame(4, 2);  // bottom row black and white pairs, top row red
    for (int x = 0; x < 4; ++x) {
        frame.set(x, 0, x % 2 ? Pixel{255, 255, 255, 255} : Pixel{0, 0, 0, 255});
        frame.set(x, 1, Pixel{255, 0, 0, 255});
    }
    std::vector<std::uint32_t> pixels(2 * 1, 0);
    OutputPixels out{pixels.data(), 2, 1, 2};
    const Letterbox box = fitLetterbox(4, 2, 2, 1);
    EXPECT_EQ(scaleIntoOutput(frame, {0, 0, 4, 2}, box, out), (PixelRect{0, 0, 2, 1}));
    // (red + red + black + white) / 4 per channel.
    EXPECT_EQ(pixels[0], (191u << 16) | (63u << 8) | 63u);
    EXPECT_EQ(pixels[1], pixels[0]);
}

}  // namespace
}  // namespace zenvi::platform
