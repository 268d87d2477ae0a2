// Scaling a frame band by band gives the window the pixels of scaling the whole frame.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/band_scaler.h"
#include "platform/raster.h"

namespace zenvi::platform {
namespace {

// Each channel mixes x and y differently and wraps at 256, so a row or column that a band takes
// from the wrong place changes the colours.
Texture patterned(int w, int h) {
    Texture frame(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            frame.set(x, y, Pixel{static_cast<std::uint8_t>(x * 7 + y), static_cast<std::uint8_t>(y * 5 ^ x), static_cast<std::uint8_t>(x * y), 255});
    return frame;
}

TEST(BandScaler, EveryWindowSizeAndBandGetsThePixelsOfTheWholeFrameScaled) {
    struct Case {
        int designWidth, designHeight, outWidth, outHeight;
        // The pixels a band is asked to hold: 216 * 8 is eight design rows, and 1 is less than a
        // single row, which the scaler must still cope with.
        std::size_t bandPixels;
        PixelRect changed;
    };
    const Case cases[] = {
        {216, 384, 108, 192, 216 * 8, {0, 0, 216, 384}},     // half size
        {216, 384, 104, 184, 216 * 8, {0, 0, 216, 384}},     // 0.48
        {216, 384, 77, 131, 216 * 5, {0, 0, 216, 384}},      // odd, letterboxed
        {384, 216, 131, 77, 384 * 5, {0, 0, 384, 216}},      // landscape
        {216, 384, 61, 97, 1, {0, 0, 216, 384}},             // bands of a single output row, each reading several design rows
        {216, 384, 300, 500, 216 * 3, {0, 0, 216, 384}},     // grown: bilinear, neighbouring bands share rows
        {384, 216, 700, 390, 384 * 2, {0, 0, 384, 216}},
        {216, 384, 150, 200, 216 * 6, {40, 70, 33, 21}},     // a changed area
        {216, 384, 500, 900, 216 * 4, {0, 380, 216, 4}},     // the top rows grown
        {216, 384, 150, 200, 216 * 6, {200, 0, 100, 10}},    // an area reaching past the frame
    };
    for (const Case& c : cases) {
        const std::string name = std::to_string(c.outWidth) + "x" + std::to_string(c.outHeight);
        const Texture frame = patterned(c.designWidth, c.designHeight);
        const Letterbox box = fitLetterbox(c.designWidth, c.designHeight, c.outWidth, c.outHeight);
        const std::size_t size = static_cast<std::size_t>(c.outWidth) * c.outHeight;
        // Both buffers start at the same value, so a pixel that just one of the two ways writes
        // shows up as a difference, unless it happens to be written as 7.
        std::vector<std::uint32_t> whole(size, 7), banded(size, 7);
        OutputPixels wholeOut{whole.data(), c.outWidth, c.outHeight, c.outWidth}, bandedOut{banded.data(), c.outWidth, c.outHeight, c.outWidth};
        const PixelRect expected = scaleIntoOutput(frame, c.changed, box, wholeOut);
        // Made anew for each case, so the buffer size checked below comes from this case alone.
        BandScaler bands(c.bandPixels);
        int painted = 0;
        // The area is in the coordinates of the design frame, so the painter copies from `frame`
        // with the same x and y that it writes to.
        const PixelRect written = bands.scale(c.designWidth, c.designHeight, c.changed, box, bandedOut, [&](const PaintTarget& band, PixelRect area) {
            // Checked before the rows are written, since they may be indexed only within what the
            // band holds. A failure leaves just this lambda, so the band stays unpainted and the
            // comparisons below still run.
            ASSERT_EQ(intersect(area, band.held()), area) << name;
            for (int y = area.y; y < area.y + area.height; ++y)
                for (int x = area.x; x < area.x + area.width; ++x) band.row(y)[x] = frame.at(x, y);
            ++painted;
        });
        EXPECT_EQ(written, expected) << name;
        EXPECT_EQ(banded, whole) << name;
        // Without this, a scaler that took the whole area in one band would pass without any seam
        // being tested.
        EXPECT_GT(painted, 1) << name << ": one band held everything";
        // The buffer may grow to eight design rows even when fewer pixels are asked for. With 216
        // * 5 asked, the limit is 216 * 8 = 1728 pixels; no row of the table asks for more than
        // its eight rows.
        EXPECT_LE(bands.bufferBytes(), std::max<std::size_t>(c.bandPixels, static_cast<std::size_t>(c.designWidth) * 8) * sizeof(Pixel)) << name;
    }
}

}  // namespace
}  // namespace zenvi::platform
