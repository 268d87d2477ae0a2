// A picture as the player's files give it: RGBA bytes, top row first; and the way to and from textures.
#pragma once

#include <cstdint>
#include <vector>

#include "platform/texture.h"

namespace zenvi::own {

// RGBA, 4 bytes a pixel, row-major, top row first.
struct RgbaPicture {
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> pixels;

    bool valid() const {
        return width > 0 && height > 0 && pixels.size() == static_cast<std::size_t>(width) * height * 4;
    }
};

// A picture of that size, every pixel transparent black.
RgbaPicture blankPicture(int width, int height);
// Textures count rows from the bottom, so the rows swap ends on the way.
platform::Texture toTexture(const RgbaPicture& picture);
RgbaPicture fromTexture(const platform::Texture& texture);

}  // namespace zenvi::own
