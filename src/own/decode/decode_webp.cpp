// WebP through libwebp: the features first (size, animation), then the pixels straight into the picture.
#include "own/decode/decode_webp.h"

#include <webp/decode.h>

#include <cstring>
#include <new>

#include "own/decode/decode_messages.h"

namespace zenvi::own::decode {

bool looksLikeWebp(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= 12 && std::memcmp(bytes.data(), "RIFF", 4) == 0 &&
           std::memcmp(bytes.data() + 8, "WEBP", 4) == 0;
}

DecodeResult decodeWebp(std::span<const std::uint8_t> bytes) {
    WebPBitstreamFeatures features;
    const VP8StatusCode status = WebPGetFeatures(bytes.data(), bytes.size(), &features);
    if (status == VP8_STATUS_NOT_ENOUGH_DATA) return refused(kCutShort);
    if (status != VP8_STATUS_OK) return refused(kDamaged);
    if (features.has_animation) return refused(kAnimated);
    if (const PlayerMessage problem = sizeProblem(features.width, features.height); !problem.empty())
        return refused(problem);
    RgbaPicture picture;
    try {
        picture = blankPicture(features.width, features.height);
    } catch (const std::bad_alloc&) {
        return refused(kNoMemory);
    }
    const int stride = picture.width * 4;
    if (WebPDecodeRGBAInto(bytes.data(), bytes.size(), picture.pixels.data(), picture.pixels.size(),
                           stride) == nullptr) {
        // A file cut inside its pixels still has whole features; its stated size tells it from damage.
        std::uint32_t stated = 0;
        for (int i = 0; i < 4; ++i)
            stated |= static_cast<std::uint32_t>(bytes[4 + static_cast<std::size_t>(i)]) << (8 * i);
        return refused(static_cast<std::size_t>(stated) + 8 > bytes.size() ? kCutShort : kDamaged);
    }
    return {std::move(picture), {}};
}

}  // namespace zenvi::own::decode
