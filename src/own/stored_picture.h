// How a grid picture is kept on a shelf: PNG where the build has the codec, plain RGBA with a small header
// where it has not (the browser, whose shelf may pack it as it likes).
#pragma once

#include <cstdint>
#include <functional>
#include <optional>
#include <span>
#include <vector>

#include "own/rgba_picture.h"

namespace zenvi::own {

struct PictureCodec {
    std::function<std::vector<std::uint8_t>(const RgbaPicture&)> encode;
    // Nothing for damaged or foreign bytes.
    std::function<std::optional<RgbaPicture>(std::span<const std::uint8_t>)> decode;
    const char* extension = "png";  // of the shelf's file names
};

// The build's codec: PNG on the desktop, raw in the browser.
PictureCodec storedPictureCodec();
// "ZRGB", width and height as 4-byte little-endian numbers, then the pixels.
PictureCodec rawPictureCodec();

}  // namespace zenvi::own
