// Fuzz target: any bytes as a picture file the player adds. The decoder must give a whole picture or a
// reason, never both and never neither, and never crash, hang or overrun.
#include <cstddef>
#include <cstdint>
#include <span>

#include "own/picture_decode.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const zenvi::own::DecodeResult result =
        zenvi::own::decodePicture(std::span<const std::uint8_t>(data, size));
    if (result.picture.has_value() == !result.error.empty()) __builtin_trap();
    if (result.picture && !result.picture->valid()) __builtin_trap();
    if (result.picture && static_cast<std::int64_t>(result.picture->width) * result.picture->height >
                              zenvi::own::kMaxPicturePixels)
        __builtin_trap();
    return 0;
}
