// JPEG through libjpeg. Its errors end in a longjmp back to the one function that set it up, whose objects
// with destructors all exist before the jump point; warnings of a cut-short file refuse it too, rather than
// showing the grey libjpeg fills the rest with.
#include "own/decode/decode_jpeg.h"

#include <jerror.h>
#include <jpeglib.h>

#include <csetjmp>
#include <cstdio>
#include <new>
#include <vector>

#include "own/decode/decode_messages.h"
#include "own/decode/exif_orientation.h"
#include "own/picture_orientation.h"

namespace zenvi::own::decode {
namespace {

struct ErrorTrap {
    jpeg_error_mgr manager{};
    std::jmp_buf jump{};
    bool cutShort = false;
    int errorCode = 0;
};

[[noreturn]] void jumpOut(j_common_ptr info) {
    ErrorTrap* const trap = reinterpret_cast<ErrorTrap*>(info->err);
    trap->errorCode = info->err->msg_code;
    std::longjmp(trap->jump, 1);
}

// Level -1 is a warning; the end of data coming early is the one that spoils the picture.
void noteMessage(j_common_ptr info, int level) {
    ErrorTrap* const trap = reinterpret_cast<ErrorTrap*>(info->err);
    if (level == -1 && info->err->msg_code == JWRN_JPEG_EOF) trap->cutShort = true;
}

struct Decoder {
    jpeg_decompress_struct info{};
    ErrorTrap trap;
    bool created = false;
    ~Decoder() {
        if (created) jpeg_destroy_decompress(&info);
    }
};

int orientationOf(jpeg_decompress_struct& info) {
    for (jpeg_saved_marker_ptr marker = info.marker_list; marker != nullptr; marker = marker->next)
        if (marker->marker == JPEG_APP0 + 1) {
            const int found = exifOrientation({marker->data, marker->data_length});
            if (found != 1) return found;
        }
    return 1;
}

// CMYK as Adobe writes it (inverted) or as stored plainly, to RGB.
void cmykRowToRgba(const std::uint8_t* cmyk, std::uint8_t* rgba, int width, bool inverted) {
    for (int x = 0; x < width; ++x) {
        int c = cmyk[x * 4], m = cmyk[x * 4 + 1], y = cmyk[x * 4 + 2], k = cmyk[x * 4 + 3];
        if (!inverted) {
            c = 255 - c;
            m = 255 - m;
            y = 255 - y;
            k = 255 - k;
        }
        rgba[x * 4] = static_cast<std::uint8_t>(c * k / 255);
        rgba[x * 4 + 1] = static_cast<std::uint8_t>(m * k / 255);
        rgba[x * 4 + 2] = static_cast<std::uint8_t>(y * k / 255);
        rgba[x * 4 + 3] = 255;
    }
}

}  // namespace

bool looksLikeJpeg(std::span<const std::uint8_t> bytes) {
    return bytes.size() >= 3 && bytes[0] == 0xFF && bytes[1] == 0xD8 && bytes[2] == 0xFF;
}

DecodeResult decodeJpeg(std::span<const std::uint8_t> bytes) {
    Decoder decoder;
    RgbaPicture picture;
    std::vector<std::uint8_t> cmykRow;
    DecodeResult result;
    jpeg_decompress_struct& info = decoder.info;
    info.err = jpeg_std_error(&decoder.trap.manager);
    decoder.trap.manager.error_exit = jumpOut;
    decoder.trap.manager.emit_message = noteMessage;
    if (setjmp(decoder.trap.jump)) {
        // libjpeg checks a header's size before it says what the size is.
        const int code = decoder.trap.errorCode;
        if (code == JERR_EMPTY_IMAGE) return refused(kZeroSize);
        if (code == JERR_IMAGE_TOO_BIG) return refused(kTooBig);
        if (code == JERR_INPUT_EMPTY || code == JERR_INPUT_EOF) return refused(kCutShort);
        return refused(decoder.trap.cutShort ? kCutShort : kDamaged);
    }
    jpeg_create_decompress(&info);
    decoder.created = true;
    jpeg_mem_src(&info, bytes.data(), static_cast<unsigned long>(bytes.size()));
    jpeg_save_markers(&info, JPEG_APP0 + 1, 0xFFFF);
    if (jpeg_read_header(&info, TRUE) != JPEG_HEADER_OK) return refused(kDamaged);
    // The saved markers go with the header's memory when the decoding finishes.
    const int orientation = orientationOf(info);
    if (const PlayerMessage problem = sizeProblem(info.image_width, info.image_height); !problem.empty())
        return refused(problem);
    const bool cmyk = info.jpeg_color_space == JCS_CMYK || info.jpeg_color_space == JCS_YCCK;
    info.out_color_space = cmyk ? JCS_CMYK : JCS_EXT_RGBA;
    try {
        picture = blankPicture(static_cast<int>(info.image_width), static_cast<int>(info.image_height));
        if (cmyk) cmykRow.resize(static_cast<std::size_t>(info.image_width) * 4);
    } catch (const std::bad_alloc&) {
        return refused(kNoMemory);
    }
    jpeg_start_decompress(&info);
    const std::size_t rowBytes = static_cast<std::size_t>(picture.width) * 4;
    while (info.output_scanline < info.output_height && !decoder.trap.cutShort) {
        std::uint8_t* const row = &picture.pixels[info.output_scanline * rowBytes];
        JSAMPROW target = cmyk ? cmykRow.data() : row;
        jpeg_read_scanlines(&info, &target, 1);
        if (cmyk) cmykRowToRgba(cmykRow.data(), row, picture.width, info.saw_Adobe_marker);
    }
    if (decoder.trap.cutShort) return refused(kCutShort);
    jpeg_finish_decompress(&info);
    if (decoder.trap.cutShort) return refused(kCutShort);
    result.picture = oriented(std::move(picture), orientation);
    return result;
}

}  // namespace zenvi::own::decode
