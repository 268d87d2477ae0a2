// The raw stored-picture codec, for builds without PNG.
#include <cstring>

#include "own/stored_picture.h"

namespace zenvi::own {
namespace {

// Packs a picture behind a short header and unpacks it again, refusing bytes that do not fit the
// layout exactly. encodeRaw and decodeRaw must change together, since the header size and the
// field offsets 4 and 8 are shared knowledge. rawPictureCodec hands the pair out.
constexpr std::uint8_t kMagic[4] = {'Z', 'R', 'G', 'B'};
constexpr std::size_t kHeaderBytes = 12;
constexpr std::uint32_t kLargestSide = 1u << 14;

void putNumber(std::vector<std::uint8_t>& out, std::uint32_t n) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(n >> (8 * i)));
}

// The caller must make sure that four bytes follow the offset; decodeRaw does so by its header
// size check.
std::uint32_t numberAt(std::span<const std::uint8_t> bytes, std::size_t at) {
    std::uint32_t n = 0;
    for (int i = 0; i < 4; ++i)
        n |= static_cast<std::uint32_t>(bytes[at + static_cast<std::size_t>(i)]) << (8 * i);
    return n;
}

std::vector<std::uint8_t> encodeRaw(const RgbaPicture& picture) {
    std::vector<std::uint8_t> out(kMagic, kMagic + 4);
    putNumber(out, static_cast<std::uint32_t>(picture.width));
    putNumber(out, static_cast<std::uint32_t>(picture.height));
    out.insert(out.end(), picture.pixels.begin(), picture.pixels.end());
    return out;
}

std::optional<RgbaPicture> decodeRaw(std::span<const std::uint8_t> bytes) {
    if (bytes.size() < kHeaderBytes || std::memcmp(bytes.data(), kMagic, 4) != 0) return std::nullopt;
    const std::uint32_t width = numberAt(bytes, 4);
    const std::uint32_t height = numberAt(bytes, 8);
    // The side limit of 16384 also keeps the byte count below at no more than 2^30, which fits
    // even a 32-bit size_t.
    if (width == 0 || height == 0 || width > kLargestSide || height > kLargestSide) return std::nullopt;
    // The length must match exactly, so cut-off and overlong data are both refused: a 2×3 picture
    // takes 12 + 24 = 36 bytes.
    if (bytes.size() - kHeaderBytes != static_cast<std::size_t>(width) * height * 4) return std::nullopt;
    RgbaPicture picture{static_cast<int>(width), static_cast<int>(height), {}};
    picture.pixels.assign(bytes.begin() + kHeaderBytes, bytes.end());
    return picture;
}

}  // namespace

PictureCodec rawPictureCodec() {
    return {encodeRaw, decodeRaw, "rgba"};
}

}  // namespace zenvi::own
