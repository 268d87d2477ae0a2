// PNG through libpng's simplified reader, which turns every colour type and depth into 8-bit RGBA.
#include "own/decode/decode_png.h"

#include <png.h>

#include <cstring>
#include <new>

#include "own/decode/decode_messages.h"

namespace zenvi::own::decode {
namespace {

// libpng names a cut-short file in these words; any other failure is damage.
bool saysCutShort(const char* message) {
    return std::strstr(message, "Not enough") != nullptr || std::strstr(message, "EOF") != nullptr ||
           std::strstr(message, "end of") != nullptr || std::strstr(message, "truncated") != nullptr;
}

struct ImageGuard {
    png_image image{};
    ~ImageGuard() { png_image_free(&image); }
};

std::uint32_t bigEndianAt(std::span<const std::uint8_t> bytes, std::size_t at) {
    return static_cast<std::uint32_t>(bytes[at]) << 24 | static_cast<std::uint32_t>(bytes[at + 1]) << 16 |
           static_cast<std::uint32_t>(bytes[at + 2]) << 8 | static_cast<std::uint32_t>(bytes[at + 3]);
}

// The size in the first chunk, IHDR, as the file states it: libpng would refuse a zero before saying why.
PlayerMessage headerProblem(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < 24) return {kCutShort, {}};
    if (std::memcmp(bytes.data() + 12, "IHDR", 4) != 0) return {kDamaged, {}};
    return sizeProblem(bigEndianAt(bytes, 16), bigEndianAt(bytes, 20));
}

}  // namespace

bool looksLikePng(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= 8 && png_sig_cmp(bytes.data(), 0, 8) == 0;
}

DecodeResult decodePng(std::span<const std::uint8_t> bytes) {
    if (const PlayerMessage problem = headerProblem(bytes); !problem.empty()) return refused(problem);
    ImageGuard guard;
    png_image& image = guard.image;
    image.version = PNG_IMAGE_VERSION;
    if (!png_image_begin_read_from_memory(&image, bytes.data(), bytes.size()))
        return refused(saysCutShort(image.message) ? kCutShort : kDamaged);
    if (const PlayerMessage problem = sizeProblem(image.width, image.height); !problem.empty())
        return refused(problem);
    image.format = PNG_FORMAT_RGBA;
    RgbaPicture picture;
    try {
        picture = blankPicture(static_cast<int>(image.width), static_cast<int>(image.height));
    } catch (const std::bad_alloc&) {
        return refused(kNoMemory);
    }
    if (!png_image_finish_read(&image, nullptr, picture.pixels.data(), 0, nullptr))
        return refused(saysCutShort(image.message) ? kCutShort : kDamaged);
    return {std::move(picture), {}};
}

}  // namespace zenvi::own::decode
