// PNG encoding and decoding over zlib: only what the game writes and reads (8-bit RGB/RGBA).
#include "platform/png.h"

#include "platform/safe_file.h"

#include <zlib.h>

#include <array>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <system_error>

namespace zenvi::platform {

namespace {

// The eight bytes that open a PNG: encodePng writes them first and decodePng compares them before
// it looks at any chunk.
constexpr std::array<std::uint8_t, 8> kSignature{137, 'P', 'N', 'G', '\r', '\n', 26, '\n'};

// Most significant byte first, as PNG stores its numbers: 13 goes out as 0, 0, 0, 13.
void putU32(std::vector<std::uint8_t>& out, std::uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(static_cast<std::uint8_t>(value >> shift));
}

// The caller makes sure that four bytes exist from `at` on. Each byte is widened to unsigned
// before its shift, so that one of 128 or more doesn't run into the sign bit of an int.
std::uint32_t getU32(std::span<const std::uint8_t> bytes, std::size_t at) {
    return (std::uint32_t{bytes[at]} << 24) | (std::uint32_t{bytes[at + 1]} << 16) |
           (std::uint32_t{bytes[at + 2]} << 8) | std::uint32_t{bytes[at + 3]};
}

// `type` is four letters and the closing zero, which isn't written. The length counts the data
// alone, while the checksum covers type and data, hence the + 4.
void putChunk(std::vector<std::uint8_t>& out, const char (&type)[5], const std::vector<std::uint8_t>& data) {
    putU32(out, static_cast<std::uint32_t>(data.size()));
    const std::size_t typeAt = out.size();
    out.insert(out.end(), type, type + 4);
    out.insert(out.end(), data.begin(), data.end());
    const uLong crc = crc32(0L, out.data() + typeAt, static_cast<uInt>(data.size() + 4));
    putU32(out, static_cast<std::uint32_t>(crc));
}

bool fail(std::string* error, std::string reason) {
    if (error) *error = std::move(reason);
    return false;
}

// Picks whichever of left (a), up (b) and up-left (c) lies nearest to a + b - c. Ties must go to
// a, then b, as in the encoder: for 10, 20, 15 the estimate is 15 and c wins.
int paeth(int a, int b, int c) {
    const int p = a + b - c;
    const int pa = std::abs(p - a);
    const int pb = std::abs(p - b);
    const int pc = std::abs(p - c);
    if (pa <= pb && pa <= pc) return a;
    return pb <= pc ? b : c;
}

// Undoes the per-row filters in place; rows are `stride` bytes after their filter byte.
bool unfilter(std::vector<std::uint8_t>& raw, int height, std::size_t stride, int bytesPerPixel) {
    // The row above the first counts as zeros.
    std::vector<std::uint8_t> previous(stride, 0);
    for (int row = 0; row < height; ++row) {
        std::uint8_t* line = raw.data() + row * (stride + 1);
        const int filter = line[0];
        std::uint8_t* px = line + 1;
        for (std::size_t i = 0; i < stride; ++i) {
            // Neighbours are one whole pixel apart, so red is predicted from red. px to the left
            // of i is already restored, which the filters need; the first pixel has no left
            // neighbour and uses 0.
            const int left = i >= static_cast<std::size_t>(bytesPerPixel) ? px[i - bytesPerPixel] : 0;
            const int up = previous[i];
            const int upLeft = i >= static_cast<std::size_t>(bytesPerPixel) ? previous[i - bytesPerPixel] : 0;
            int add = 0;
            switch (filter) {
                case 0: break;
                case 1: add = left; break;
                case 2: add = up; break;
                // Summed as int, so 200 and 100 average to 150 without wrapping at 256.
                case 3: add = (left + up) / 2; break;
                case 4: add = paeth(left, up, upLeft); break;
                default: return false;
            }
            // Filters work modulo 256, so the cast's wrap is intended: 250 + 10 gives 4.
            px[i] = static_cast<std::uint8_t>(px[i] + add);
        }
        std::copy(px, px + stride, previous.begin());
    }
    return true;
}

}  // namespace

std::vector<std::uint8_t> encodePng(const Texture& texture) {
    const int width = texture.width();
    const int height = texture.height();
    // Each row: filter byte 0, then RGBA; PNG rows run top down, ours bottom up.
    std::vector<std::uint8_t> raw;
    raw.reserve(static_cast<std::size_t>(height) * (width * 4 + 1));
    for (int y = height - 1; y >= 0; --y) {
        raw.push_back(0);
        for (int x = 0; x < width; ++x) {
            const Pixel p = texture.at(x, y);
            raw.insert(raw.end(), {p.r, p.g, p.b, p.a});
        }
    }
    // compressBound gives the worst-case size. compress2 takes packedSize as the room available
    // and leaves the length used in it, to which the buffer is then cut.
    uLongf packedSize = compressBound(static_cast<uLong>(raw.size()));
    std::vector<std::uint8_t> packed(packedSize);
    compress2(packed.data(), &packedSize, raw.data(), static_cast<uLong>(raw.size()), 6);
    packed.resize(packedSize);

    std::vector<std::uint8_t> out(kSignature.begin(), kSignature.end());
    std::vector<std::uint8_t> header;
    putU32(header, static_cast<std::uint32_t>(width));
    putU32(header, static_cast<std::uint32_t>(height));
    header.insert(header.end(), {8, 6, 0, 0, 0});  // 8 bits, RGBA, deflate, no filter choice, no interlace
    putChunk(out, "IHDR", header);
    putChunk(out, "IDAT", packed);
    putChunk(out, "IEND", {});
    return out;
}

std::optional<Texture> decodePng(std::span<const std::uint8_t> bytes, std::string* error) {
    if (bytes.size() < 8 || !std::equal(kSignature.begin(), kSignature.end(), bytes.begin())) {
        fail(error, "not a PNG file");
        return std::nullopt;
    }
    std::uint32_t width = 0, height = 0;
    int channels = 0;
    std::vector<std::uint8_t> packed;
    // A chunk takes 12 bytes besides its data: length, type and checksum. The loop condition also
    // keeps the subtraction below from wrapping.
    for (std::size_t at = 8; at + 12 <= bytes.size();) {
        const std::uint32_t length = getU32(bytes, at);
        // A chunk cut short ends the walk; what was gathered so far still has to pass the checks
        // below.
        if (length > bytes.size() - at - 12) break;
        const std::string type(bytes.begin() + at + 4, bytes.begin() + at + 8);
        const auto data = bytes.subspan(at + 8, length);
        if (type == "IHDR" && length == 13) {
            width = getU32(data, 0);
            height = getU32(data, 4);
            if (data[8] != 8 || (data[9] != 6 && data[9] != 2) || data[12] != 0) {
                fail(error, "only 8-bit RGB or RGBA PNG files without interlacing are read");
                return std::nullopt;
            }
            channels = data[9] == 6 ? 4 : 3;
        } else if (type == "IDAT") {
            // The pixel data may be spread over several IDAT chunks that form one zlib stream, so
            // they are joined before unpacking.
            packed.insert(packed.end(), data.begin(), data.end());
        } else if (type == "IEND") {
            break;
        }
        at += 12 + length;
    }
    // channels is still 0 when no header was found. The size limits come before the buffers are
    // sized from the header.
    if (channels == 0 || width == 0 || height == 0 || width > 16384 || height > 16384) {
        fail(error, "the PNG header is missing or its size is out of range");
        return std::nullopt;
    }
    const std::size_t stride = static_cast<std::size_t>(width) * channels;
    // One filter byte precedes each row: an RGB picture 2 pixels wide takes 7 bytes a row.
    std::vector<std::uint8_t> raw(static_cast<std::size_t>(height) * (stride + 1));
    uLongf rawSize = static_cast<uLongf>(raw.size());
    // The order matters: unfilter walks every row, so it runs only once the stream has filled raw
    // exactly.
    if (uncompress(raw.data(), &rawSize, packed.data(), static_cast<uLong>(packed.size())) != Z_OK ||
        rawSize != raw.size() || !unfilter(raw, static_cast<int>(height), stride, channels)) {
        fail(error, "the PNG pixel data is damaged");
        return std::nullopt;
    }
    Texture texture(static_cast<int>(width), static_cast<int>(height));
    for (std::uint32_t row = 0; row < height; ++row) {
        const std::uint8_t* px = raw.data() + row * (stride + 1) + 1;
        for (std::uint32_t x = 0; x < width; ++x, px += channels) {
            const std::uint8_t alpha = channels == 4 ? px[3] : 255;
            // Rows are flipped back to bottom up: with height 3, the file's row 0 lands at y = 2.
            texture.set(static_cast<int>(x), static_cast<int>(height - 1 - row), Pixel{px[0], px[1], px[2], alpha});
        }
    }
    return texture;
}

bool writePng(const std::filesystem::path& path, const Texture& texture, std::string* error) {
    const std::vector<std::uint8_t> bytes = encodePng(texture);
    return replaceFile(path, {reinterpret_cast<const char*>(bytes.data()), bytes.size()}, error);
}

std::optional<Texture> readPng(const std::filesystem::path& path, std::string* error) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        fail(error, "cannot read " + path.string());
        return std::nullopt;
    }
    // The stream buffer iterators take every byte as it is, whitespace included. The extra
    // parentheses keep the line from being parsed as a function declaration.
    const std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    return decodePng(bytes, error);
}

}  // namespace zenvi::platform
