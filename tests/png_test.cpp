// PNG round trips and the refusal of damaged files.
#include "platform/png.h"

#include <gtest/gtest.h>

namespace zenvi::platform {
namespace {

// Encodes small made-up pictures and decodes them again, then feeds the decoder broken bytes. In
// the pictures used here the second channel differs from row to row, so rows coming back upside
// down would fail the comparison.
Texture gradient(int w, int h) {
    Texture t(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            t.set(x, y, Pixel{static_cast<std::uint8_t>(x * 40), static_cast<std::uint8_t>(y * 50),
                              static_cast<std::uint8_t>(x ^ y), static_cast<std::uint8_t>(255 - x)});
    return t;
}

TEST(Png, RoundTripKeepsEveryPixelAndTheBottomRowAtTheBottom) {
    const Texture original = gradient(5, 3);
    const auto decoded = decodePng(encodePng(original));
    ASSERT_TRUE(decoded);
    EXPECT_EQ(decoded->width(), 5);
    EXPECT_EQ(decoded->height(), 3);
    EXPECT_EQ(decoded->pixels(), original.pixels());
}

TEST(Png, DamagedDataIsRefusedWithAReason) {
    std::vector<std::uint8_t> bytes = encodePng(gradient(4, 4));
    // No bytes, bytes that are no PNG, and a real file cut after 40 bytes, which gets past the
    // signature before the data runs out.
    const std::vector<std::vector<std::uint8_t>> cases = {
        {},
        {1, 2, 3},
        std::vector<std::uint8_t>(bytes.begin(), bytes.begin() + 40),  // cut inside the pixels
    };
    for (const auto& damaged : cases) {
        std::string error;
        EXPECT_FALSE(decodePng(damaged, &error));
        EXPECT_FALSE(error.empty());
    }
}

}  // namespace
}  // namespace zenvi::platform
