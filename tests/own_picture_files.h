// Picture files the own-picture tests make themselves: PNG, JPEG (with an EXIF orientation if asked) and
// WebP encoded by the same libraries the game decodes with, and pictures of four coloured quarters.
#pragma once

#include <jpeglib.h>
#include <png.h>
#include <webp/decode.h>
#include <webp/encode.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "own/rgba_picture.h"

namespace zenvi::testing {

using Bytes = std::vector<std::uint8_t>;

struct Rgb {
    std::uint8_t r, g, b;
};
inline constexpr Rgb kRed{230, 30, 30}, kGreen{30, 200, 40}, kBlue{30, 40, 220}, kWhite{250, 250, 250};

// Top left red, top right green, bottom left blue, bottom right white: any turn or mirror shows.
inline own::RgbaPicture quarters(int width, int height) {
    // An odd side gives its extra column or row to the right or bottom half: a width of 5 splits
    // into 2 and 3.
    own::RgbaPicture picture = own::blankPicture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            const bool right = x >= width / 2;
            const bool bottom = y >= height / 2;
            const Rgb c = bottom ? (right ? kWhite : kBlue) : (right ? kGreen : kRed);
            std::uint8_t* p = &picture.pixels[(static_cast<std::size_t>(y) * width + x) * 4];
            p[0] = c.r, p[1] = c.g, p[2] = c.b, p[3] = 255;
        }
    return picture;
}

inline Bytes pngOf(const own::RgbaPicture& picture) {
    png_image image{};
    image.version = PNG_IMAGE_VERSION;
    image.width = static_cast<png_uint_32>(picture.width);
    image.height = static_cast<png_uint_32>(picture.height);
    image.format = PNG_FORMAT_RGBA;
    png_alloc_size_t size = 0;
    // With no buffer, libpng only works out the size needed. The second call writes into a buffer
    // of that size and sets size to the bytes used, to which the result is then trimmed.
    png_image_write_to_memory(&image, nullptr, &size, 0, picture.pixels.data(), 0, nullptr);
    Bytes out(size);
    png_image_write_to_memory(&image, out.data(), &size, 0, picture.pixels.data(), 0, nullptr);
    out.resize(size);
    return out;
}

// An EXIF block with the one orientation tag, in big-endian ("MM") or little-endian ("II") order.
inline Bytes exifWithOrientation(int orientation, bool bigEndian) {
    Bytes b = {'E', 'x', 'i', 'f', 0, 0};
    auto put16 = [&](unsigned v) {
        if (bigEndian)
            b.insert(b.end(), {static_cast<std::uint8_t>(v >> 8), static_cast<std::uint8_t>(v)});
        else
            b.insert(b.end(), {static_cast<std::uint8_t>(v), static_cast<std::uint8_t>(v >> 8)});
    };
    // Built from two halves, so the byte order within each half comes from put16 and only the
    // order of the halves is chosen here. 8 becomes 00 00 00 08 or 08 00 00 00.
    auto put32 = [&](unsigned v) {
        if (bigEndian) {
            put16(v >> 16);
            put16(v & 0xFFFF);
        } else {
            put16(v & 0xFFFF);
            put16(v >> 16);
        }
    };
    b.insert(b.end(), bigEndian ? std::initializer_list<std::uint8_t>{'M', 'M'}
                                : std::initializer_list<std::uint8_t>{'I', 'I'});
    put16(42);
    // Offsets count from the byte order mark, not from "Exif": 2 bytes of mark, 2 for the 42 and 4
    // for this offset make 8.
    put32(8);                           // the first directory right after the header
    put16(1);                           // one entry
    put16(0x0112), put16(3), put32(1);  // orientation, SHORT, one value
    // The value field is four bytes wide. A SHORT fills the first two in either byte order, and
    // the zeros after it pad the rest.
    put16(static_cast<unsigned>(orientation)), put16(0);
    put32(0);  // no next directory
    return b;
}

inline Bytes jpegOf(const own::RgbaPicture& picture, int exifOrientation = 0, bool bigEndian = true) {
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // The library allocates the buffer and may replace it as the data grows, so buffer and size
    // are final only after jpeg_finish_compress. Freeing it is left to the caller.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = static_cast<JDIMENSION>(picture.width);
    info.image_height = static_cast<JDIMENSION>(picture.height);
    info.input_components = 4;
    info.in_color_space = JCS_EXT_RGBA;
    // The defaults depend on the input colour space, so that must be set first, and the quality is
    // set after them or it would be overwritten.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 95, TRUE);
    jpeg_start_compress(&info, TRUE);
    if (exifOrientation != 0) {
        const Bytes exif = exifWithOrientation(exifOrientation, bigEndian);
        // libjpeg takes extra markers only between the start of compression and the first row of
        // pixels.
        jpeg_write_marker(&info, JPEG_APP0 + 1, exif.data(), static_cast<unsigned>(exif.size()));
    }
    while (info.next_scanline < info.image_height) {
        // libjpeg's row type isn't const, though compressing only reads the row.
        JSAMPROW row = const_cast<std::uint8_t*>(
            &picture.pixels[static_cast<std::size_t>(info.next_scanline) * picture.width * 4]);
        jpeg_write_scanlines(&info, &row, 1);
    }
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    Bytes out(buffer, buffer + size);
    std::free(buffer);
    return out;
}

inline Bytes webpOf(const own::RgbaPicture& picture) {
    std::uint8_t* buffer = nullptr;
    const std::size_t size = WebPEncodeLosslessRGBA(picture.pixels.data(), picture.width, picture.height,
                                                    picture.width * 4, &buffer);
    Bytes out(buffer, buffer + size);
    // libwebp allocated this buffer, so it goes back through libwebp's own function once the bytes
    // are copied.
    WebPFree(buffer);
    return out;
}

}  // namespace zenvi::testing
