// The desktop's stored-picture codec: PNG through the same encoder as the screenshots.
#include "own/stored_picture.h"
#include "platform/png.h"

namespace zenvi::own {

PictureCodec storedPictureCodec() {
    return {[](const RgbaPicture& picture) { return platform::encodePng(toTexture(picture)); },
            [](std::span<const std::uint8_t> bytes) -> std::optional<RgbaPicture> {
                std::optional<platform::Texture> texture = platform::decodePng(bytes);
                if (!texture) return std::nullopt;
                return fromTexture(*texture);
            },
            "png"};
}

}  // namespace zenvi::own
