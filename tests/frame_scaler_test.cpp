// Letterboxing the frame into a window, mapping window points back, and the scaled pixels.
#include "platform/frame_scaler.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

namespace zenvi::platform {
namespace {

TEST(FrameScaler, LetterboxKeepsProportionsAndCentres) {
    struct Case {
        int designW, designH, outW, outH;
        Letterbox expected;
    };
    // The smaller of the two ratios sets the scale: for 1000 by 960 they are about 0.93 and 0.5,
    // so the picture is 540 wide and (1000 - 540) / 2 = 230 is left on each side.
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
    // Window y runs down and design y up, so the box's lower edge gives 1920 - 960 / 0.5 = 0. The
    // bar comes off x before the division: (770 - 230) / 0.5 = 1080 at the other corner.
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
    // At scale 0.5 each output pixel covers two by two frame pixels. Red 765 / 4 and green 255 / 4
    // are cut down to 191 and 63, not rounded.
    const Letterbox box = fitLetterbox(4, 2, 2, 1);
    EXPECT_EQ(scaleIntoOutput(frame, {0, 0, 4, 2}, box, out), (PixelRect{0, 0, 2, 1}));
    // (red + red + black + white) / 4 per channel.
    EXPECT_EQ(pixels[0], (191u << 16) | (63u << 8) | 63u);
    EXPECT_EQ(pixels[1], pixels[0]);
}

}  // namespace
}  // namespace zenvi::platform

namespace zenvi::platform {
namespace {

// Each output pixel is the plain mean of the design pixels its square covers, at any shrinking scale.
Pixel meanOf(const Texture& frame, const Letterbox& box, int ox, int oy) {
    // A design pixel touched only in part counts in full, so neighbouring spans can share one. At
    // 100 by 190 the scale is 100 / 216: output column 0 covers 0 to 2.16 and takes columns 0 to
    // 2, column 1 covers 2.16 to 4.32 and takes 2 to 4.
    const auto span = [&](int o, int origin, int size) {
        const float a = static_cast<float>(o - origin) / box.scale, b = static_cast<float>(o + 1 - origin) / box.scale;
        const int first = std::clamp(static_cast<int>(std::floor(a)), 0, size - 1);
        // The end is exclusive and at least first + 1, so no span is empty and the division by n
        // below is never by zero.
        return std::pair{first, std::clamp(static_cast<int>(std::ceil(b)), first + 1, size)};
    };
    const auto [x0, x1] = span(ox, box.x, frame.width());
    const auto [t0, t1] = span(oy, box.y, frame.height());
    int r = 0, g = 0, b = 0;
    for (int t = t0; t < t1; ++t)
        for (int x = x0; x < x1; ++x) {
            // t counts rows from the top as the output does, while the texture's row 0 is the
            // bottom one.
            const Pixel p = frame.at(x, frame.height() - 1 - t);
            r += p.r, g += p.g, b += p.b;
        }
    const int n = (x1 - x0) * (t1 - t0);
    return {static_cast<std::uint8_t>(r / n), static_cast<std::uint8_t>(g / n), static_cast<std::uint8_t>(b / n), 255};
}

TEST(FrameScaler, ShrinkingGivesTheMeanOfTheCoveredPixelsAtEveryWindowSize) {
    Texture frame(216, 384);
    for (int y = 0; y < frame.height(); ++y)
        for (int x = 0; x < frame.width(); ++x)
            frame.set(x, y, Pixel{static_cast<std::uint8_t>(x * 37 + y), static_cast<std::uint8_t>(y * 11 ^ x),
                                  static_cast<std::uint8_t>((x * y) >> 3), 255});
    struct Case {
        int outW, outH;
    };
    // From an exact half through uneven scales, limited by width or by height, to nearly full
    // size; all of them shrink.
    for (const Case c : {Case{108, 192}, Case{100, 190}, Case{150, 200}, Case{61, 97}, Case{20, 35}, Case{215, 383}}) {
        std::vector<std::uint32_t> pixels(static_cast<std::size_t>(c.outW) * c.outH, 0);
        OutputPixels out{pixels.data(), c.outW, c.outH, c.outW};
        const Letterbox box = fitLetterbox(216, 384, c.outW, c.outH);
        scaleIntoOutput(frame, {0, 0, 216, 384}, box, out);
        // Only the picture inside the box is compared, not the bars.
        for (int oy = box.y; oy < box.y + box.height; ++oy)
            for (int ox = box.x; ox < box.x + box.width; ++ox) {
                const Pixel p = meanOf(frame, box, ox, oy);
                ASSERT_EQ(pixels[static_cast<std::size_t>(oy) * c.outW + ox], (std::uint32_t{p.r} << 16) | (p.g << 8) | p.b)
                    << c.outW << "×" << c.outH << " at " << ox << "," << oy;
            }
    }
}

TEST(FrameScaler, APartialUpdateWritesWhatAWholeOneWouldThere) {
    Texture frame(216, 384);
    for (std::size_t i = 0; i < frame.pixels().size(); ++i)
        frame.pixels()[i] = Pixel{static_cast<std::uint8_t>(i * 7), static_cast<std::uint8_t>(i >> 3), 99, 255};
    const Letterbox box = fitLetterbox(216, 384, 150, 200);
    // Blue is 99 throughout the frame, so a pixel left at zero inside the reported rectangle
    // cannot match the whole update.
    std::vector<std::uint32_t> whole(150 * 200, 0), part(150 * 200, 0);
    OutputPixels wholeOut{whole.data(), 150, 200, 150}, partOut{part.data(), 150, 200, 150};
    scaleIntoOutput(frame, {0, 0, 216, 384}, box, wholeOut);
    // The rectangle's edges fall inside output pixels (40 * 200 / 384 is about 20.8), so the
    // border pixels must also average frame pixels outside it to match.
    const PixelRect written = scaleIntoOutput(frame, {40, 70, 33, 21}, box, partOut);
    // An empty result would let the loops below pass without comparing anything.
    ASSERT_GT(written.width, 0);
    for (int oy = written.y; oy < written.y + written.height; ++oy)
        for (int ox = written.x; ox < written.x + written.width; ++ox)
            ASSERT_EQ(part[static_cast<std::size_t>(oy) * 150 + ox], whole[static_cast<std::size_t>(oy) * 150 + ox]);
}

}  // namespace
}  // namespace zenvi::platform
