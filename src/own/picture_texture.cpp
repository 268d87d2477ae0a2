// Shrinking the player's pictures by a box filter; texture rows run from the bottom.
#include "own/picture_texture.h"

#include <algorithm>
#include <cstddef>

namespace zenvi::own {
namespace {

// The average of the source pixels in [x0, x1) × [y0, y1), top rows first.
platform::Pixel averageOf(const RgbaPicture& picture, int x0, int x1, int y0, int y1) {
    // Sums are 64-bit because a box of about 16.8 million pixels at 255 would already fill 32
    // bits.
    std::uint64_t sum[4] = {0, 0, 0, 0};
    for (int y = y0; y < y1; ++y) {
        const std::uint8_t* row = picture.pixels.data() + (static_cast<std::size_t>(y) * picture.width + x0) * 4;
        for (int x = x0; x < x1; ++x, row += 4)
            for (int c = 0; c < 4; ++c) sum[c] += row[c];
    }
    const std::uint64_t count = static_cast<std::uint64_t>(x1 - x0) * static_cast<std::uint64_t>(y1 - y0);
    // Adding half the count rounds to the nearest value: a sum of 5 over 2 pixels gives (5 + 1) /
    // 2 = 3. The box must hold at least one pixel, or this divides by zero.
    const auto channel = [&](int c) { return static_cast<std::uint8_t>((sum[c] + count / 2) / count); };
    return {channel(0), channel(1), channel(2), channel(3)};
}

}  // namespace

platform::Texture boxShrunk(const RgbaPicture& picture, int width, int height) {
    platform::Texture texture(width, height);
    for (int y = 0; y < height; ++y) {
        const int y0 = static_cast<int>(static_cast<long long>(y) * picture.height / height);
        // A box ends where the next begins, so shrinking misses no row and counts none twice: 10
        // rows into 4 give 0-2, 2-5, 5-7 and 7-10, ends excluded. The max keeps a box from being
        // empty.
        const int y1 = std::max(y0 + 1, static_cast<int>(static_cast<long long>(y + 1) * picture.height / height));
        for (int x = 0; x < width; ++x) {
            const int x0 = static_cast<int>(static_cast<long long>(x) * picture.width / width);
            const int x1 = std::max(x0 + 1, static_cast<int>(static_cast<long long>(x + 1) * picture.width / width));
            texture.set(x, height - 1 - y, averageOf(picture, x0, x1, y0, y1));
        }
    }
    return texture;
}

std::shared_ptr<const platform::Texture> fittedTextureOf(const RgbaPicture& picture, int maxWidth, int maxHeight) {
    if (!picture.valid() || maxWidth <= 0 || maxHeight <= 0) return std::make_shared<const platform::Texture>();
    // The tighter side decides and the 1 forbids enlarging: 400×200 into 100×100 takes min(1,
    // 0.25, 0.5) and gives 100×50.
    const float fit = std::min({1.0f, static_cast<float>(maxWidth) / static_cast<float>(picture.width),
                                static_cast<float>(maxHeight) / static_cast<float>(picture.height)});
    const int width = std::max(1, static_cast<int>(static_cast<float>(picture.width) * fit));
    // Truncation could bring a thin side to 0: 1000×2 into 100×100 gives a height of 0.2, kept at
    // 1.
    const int height = std::max(1, static_cast<int>(static_cast<float>(picture.height) * fit));
    return std::make_shared<const platform::Texture>(boxShrunk(picture, width, height));
}

}  // namespace zenvi::own
