// Telling the format by its first bytes, the shared size check, and reading the file.
#include "own/picture_decode.h"

#include <cstring>
#include <filesystem>
#include <string_view>
#include <system_error>

#include "own/decode/decode_jpeg.h"
#include "own/decode/decode_messages.h"
#include "own/decode/decode_png.h"
#include "own/decode/decode_webp.h"
#include "platform/safe_file.h"
#include "text/default_words.h"

namespace zenvi::own {
namespace decode {

// Takes 64-bit sizes so that PNG's unsigned 32-bit fields and WebP's ints both fit without
// wrapping.
PlayerMessage sizeProblem(std::int64_t width, std::int64_t height) {
    if (width <= 0 || height <= 0) return {kZeroSize, {}};
    // Each side is bounded before the product is taken, so the product stays within 2.5e15 and
    // cannot overflow. 10000 × 5000 is exactly the limit and passes; 10000 × 5001 is refused.
    if (width > kMaxPicturePixels || height > kMaxPicturePixels || width * height > kMaxPicturePixels)
        return {text::OwnDecodeTooBigSized, {{"width", std::to_string(width)}, {"height", std::to_string(height)}}};
    return {};
}

DecodeResult refused(PlayerMessage why) {
    // The sentence has to be made before `why` is moved into the result on the next line.
    std::string sentence = wordsOf(text::defaultWords(), why);
    return {std::nullopt, std::move(sentence), std::move(why)};
}

namespace {

// Formats a player may well try that the game does not read: GIF, BMP, TIFF, HEIC/AVIF.
bool looksLikeOtherPicture(std::span<const std::uint8_t> bytes) {
    // Checks the length before comparing, so a short file simply does not match.
    auto startsWith = [bytes](std::string_view magic, std::size_t at = 0) {
        return bytes.size() >= at + magic.size() &&
               std::memcmp(bytes.data() + at, magic.data(), magic.size()) == 0;
    };
    using namespace std::string_view_literals;
    // The sv suffix keeps the zero bytes inside the TIFF marks: "II*\0"sv is four bytes long,
    // while a plain literal would end at the zero and match on three.
    return startsWith("GIF8"sv) || startsWith("BM"sv) || startsWith("II*\0"sv) || startsWith("MM\0*"sv) ||
           startsWith("ftypheic", 4) || startsWith("ftypheix", 4) || startsWith("ftypmif1", 4) ||
           startsWith("ftypavif", 4);
}

}  // namespace
}  // namespace decode

DecodeResult decodePicture(std::span<const std::uint8_t> fileBytes) {
    using namespace decode;
    // Answered first so that an empty file gets its own message instead of "not a picture".
    if (fileBytes.empty()) return refused(kEmptyFile);
    // The first matching signature settles the decoder, and its refusal is final: a damaged PNG is
    // not tried as anything else.
    if (looksLikePng(fileBytes)) return decodePng(fileBytes);
    if (looksLikeJpeg(fileBytes)) return decodeJpeg(fileBytes);
    if (looksLikeWebp(fileBytes)) return decodeWebp(fileBytes);
    return refused(looksLikeOtherPicture(fileBytes) ? kOtherFormat : kNotAPicture);
}

DecodeResult decodePictureFile(const std::filesystem::path& file) {
    std::error_code error;
    const std::filesystem::file_status status = std::filesystem::status(file, error);
    if (!std::filesystem::exists(status))
        return decode::refused(PlayerMessage{text::OwnDecodeNotFound, {{"name", file.filename().string()}}});
    if (std::filesystem::is_directory(status)) return decode::refused(text::OwnDecodeFolder);
    const platform::ReadFile read = platform::readRegularFile(file, kMaxPictureFileBytes);
    // The reason is worked out only after the read has failed: too large, then not a regular file,
    // and what is left counts as no access.
    if (!read.bytes) {
        if (std::filesystem::is_regular_file(status) &&
            std::filesystem::file_size(file, error) > kMaxPictureFileBytes)
            return decode::refused(text::OwnDecodeFileTooBig);
        if (!std::filesystem::is_regular_file(status)) return decode::refused(text::OwnDecodeNotFile);
        return decode::refused(text::OwnDecodeNoAccess);
    }
    // The span only views the bytes held by `read`, which lives until the decoding has returned.
    const auto* data = reinterpret_cast<const std::uint8_t*>(read.bytes->data());
    return decodePicture({data, read.bytes->size()});
}

}  // namespace zenvi::own
