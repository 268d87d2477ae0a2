// Conversions between top-first RGBA bytes and bottom-first textures.
#include "own/rgba_picture.h"

#include <cstring>

namespace zenvi::own {

// Makes blank pictures and copies whole rows between pictures and textures, the first row of one
// becoming the last of the other. Both directions use the same height - 1 - row rule, so a round
// trip restores the order. A size that is not positive leaves a picture without pixels, which
// valid() refuses and both conversions return as empty.
RgbaPicture blankPicture(int width, int height) {
    RgbaPicture picture{width, height, {}};
    if (width > 0 && height > 0) picture.pixels.resize(static_cast<std::size_t>(width) * height * 4);
    return picture;
}

platform::Texture toTexture(const RgbaPicture& picture) {
    if (!picture.valid()) return {};
    platform::Texture texture(picture.width, picture.height);
    // The row copies below treat a texel as four packed bytes.
    static_assert(sizeof(platform::Pixel) == 4);
    const std::size_t rowBytes = static_cast<std::size_t>(picture.width) * 4;
    for (int row = 0; row < picture.height; ++row)
        std::memcpy(&texture.pixels()[static_cast<std::size_t>(picture.height - 1 - row) * picture.width],
                    &picture.pixels[row * rowBytes], rowBytes);
    return texture;
}

RgbaPicture fromTexture(const platform::Texture& texture) {
    RgbaPicture picture = blankPicture(texture.width(), texture.height());
    if (!picture.valid()) return picture;
    const std::size_t rowBytes = static_cast<std::size_t>(picture.width) * 4;
    for (int row = 0; row < picture.height; ++row)
        std::memcpy(&picture.pixels[row * rowBytes],
                    &texture.pixels()[static_cast<std::size_t>(picture.height - 1 - row) * picture.width],
                    rowBytes);
    return picture;
}

}  // namespace zenvi::own
