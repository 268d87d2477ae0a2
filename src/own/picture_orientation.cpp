// Applying the EXIF orientation to a decoded picture.
#include "own/picture_orientation.h"

#include <cstring>

namespace zenvi::own {

// Each orientation maps a shown pixel (x, y) to the stored pixel it shows; 5 to 8 swap width and height.
RgbaPicture oriented(RgbaPicture stored, int exifOrientation) {
    if (exifOrientation < 2 || exifOrientation > 8 || !stored.valid()) return stored;
    const bool swaps = exifOrientation >= 5;
    const int w = swaps ? stored.height : stored.width;
    const int h = swaps ? stored.width : stored.height;
    RgbaPicture shown = blankPicture(w, h);
    const int sw = stored.width;
    const int sh = stored.height;
    for (int y = 0; y < h; ++y) {
        for (int x = 0; x < w; ++x) {
            int sx = x, sy = y;
            // One line per orientation reads as the table it is.
            // clang-format off
            switch (exifOrientation) {
                case 2: sx = sw - 1 - x; sy = y; break;
                case 3: sx = sw - 1 - x; sy = sh - 1 - y; break;
                case 4: sx = x; sy = sh - 1 - y; break;
                case 5: sx = y; sy = x; break;
                case 6: sx = y; sy = sh - 1 - x; break;
                case 7: sx = sw - 1 - y; sy = sh - 1 - x; break;
                case 8: sx = sw - 1 - y; sy = x; break;
                default: break;
            }
            // clang-format on
            std::memcpy(&shown.pixels[(static_cast<std::size_t>(y) * w + x) * 4],
                        &stored.pixels[(static_cast<std::size_t>(sy) * sw + sx) * 4], 4);
        }
    }
    return shown;
}

}  // namespace zenvi::own
