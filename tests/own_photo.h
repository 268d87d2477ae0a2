// A stand-in for a player's photo: one of the game's painted scenes with a cloudless band of sky across its
// top, which no one can turn or place by eye.
#pragma once

#include <algorithm>
#include <cstdint>

#include "art/picture.h"
#include "own/rgba_picture.h"

namespace zenvi::testing {

inline own::RgbaPicture photoWithPlainSky(int width, int height, float skyShare) {
    own::RgbaPicture photo = own::fromTexture(art::paintPicture("5-3x3", width, height));
    const int skyRows = std::clamp(static_cast<int>(static_cast<float>(height) * skyShare), 0, height);
    for (int y = 0; y < skyRows; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint8_t* const pixel = photo.pixels.data() + (static_cast<std::size_t>(y) * width + x) * 4;
            pixel[0] = 120, pixel[1] = 170, pixel[2] = 225, pixel[3] = 255;
        }
    return photo;
}

}  // namespace zenvi::testing
