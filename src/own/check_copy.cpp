// The check's copy of a large photo, shrunk by area averaging, and the cut that uses it when it can.
#include "own/check_copy.h"

#include <algorithm>
#include <cstdint>

namespace zenvi::own {
namespace {

// The photo shrunk to width × height, each pixel the average of the photo's pixels it covers.
RgbaPicture shrunk(const RgbaPicture& photo, int width, int height) {
    RgbaPicture out{width, height, std::vector<std::uint8_t>(static_cast<std::size_t>(width) * height * 4)};
    for (int y = 0; y < height; ++y) {
        // Row y covers photo rows y0 up to, not including, y1, which is the next row's y0, so no
        // photo row is skipped or counted twice: 5 rows into 2 give 0-1 and 2-4. The product is
        // long long so that it cannot overflow int.
        const int y0 = static_cast<int>(static_cast<long long>(y) * photo.height / height);
        const int y1 = std::max(y0 + 1, static_cast<int>(static_cast<long long>(y + 1) * photo.height / height));
        for (int x = 0; x < width; ++x) {
            const int x0 = static_cast<int>(static_cast<long long>(x) * photo.width / width);
            const int x1 = std::max(x0 + 1, static_cast<int>(static_cast<long long>(x + 1) * photo.width / width));
            std::uint32_t sum[4] = {0, 0, 0, 0};
            for (int sy = y0; sy < y1; ++sy) {
                const std::uint8_t* p = photo.pixels.data() + (static_cast<std::size_t>(sy) * photo.width + x0) * 4;
                for (int sx = x0; sx < x1; ++sx, p += 4)
                    for (int c = 0; c < 4; ++c) sum[c] += p[c];
            }
            const std::uint32_t count = static_cast<std::uint32_t>((x1 - x0) * (y1 - y0));
            std::uint8_t* const q = out.pixels.data() + (static_cast<std::size_t>(y) * width + x) * 4;
            // Adding half the count rounds to nearest: a sum of 7 over 2 pixels gives 4, not 3.
            for (int c = 0; c < 4; ++c) q[c] = static_cast<std::uint8_t>((sum[c] + count / 2) / count);
        }
    }
    return out;
}

}  // namespace

CheckCopy checkCopyOf(const RgbaPicture& photo) {
    if (!photo.valid() || std::max(photo.width, photo.height) <= kCheckCopySide) return {};
    const float scale = static_cast<float>(kCheckCopySide) / static_cast<float>(std::max(photo.width, photo.height));
    const int width = std::max(1, static_cast<int>(static_cast<float>(photo.width) * scale));
    // The cast drops the fraction, so a 10000 × 3 photo would get a height of 0 without the lower
    // bound of 1.
    const int height = std::max(1, static_cast<int>(static_cast<float>(photo.height) * scale));
    return {shrunk(photo, width, height), static_cast<float>(width) / static_cast<float>(photo.width)};
}

RgbaPicture cutForCheck(const RgbaPicture& photo, const CheckCopy& copy, CropFrame frame, OwnGrid grid) {
    const float s = copy.scale;
    // Widths alone decide, since a frame keeps the grid's aspect. At scale 0.5 and a grid picture
    // 1000 wide, a frame 2000 photo pixels wide still uses the copy; a narrower one would have to
    // be enlarged from it, so the photo is cut instead.
    if (copy.picture.valid() && frame.width * s >= static_cast<float>(gridInfo(grid).pictureWidth)) {
        const CropFrame scaled{frame.x * s, frame.y * s, frame.width * s, frame.height * s};
        return cropAndScale(copy.picture, scaled, grid);
    }
    return cropAndScale(photo, frame, grid);
}

}  // namespace zenvi::own
