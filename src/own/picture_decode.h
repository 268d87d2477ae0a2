// Reading the player's picture files: PNG, JPEG (turned as its EXIF orientation says) and WebP, checked
// before a byte of pixels is decoded. Desktop builds only: the browser decodes pictures itself.
#pragma once

#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>

#include "own/player_message.h"
#include "own/rgba_picture.h"

namespace zenvi::own {

// The largest picture decoded at all, in pixels (50 megapixels: a phone's largest photos, 200 MB as RGBA).
inline constexpr std::int64_t kMaxPicturePixels = 50'000'000;
// The largest file read: far above any photo of 50 megapixels.
inline constexpr std::size_t kMaxPictureFileBytes = 256u << 20;

struct DecodeResult {
    std::optional<RgbaPicture> picture;
    // Why there is no picture: one sentence in the game's default language, for the log, and the same by
    // text id for the player's language (empty from a decoder that gives only the sentence).
    std::string error;
    PlayerMessage refusal = {};
};

// Decodes the bytes of a PNG, JPEG or WebP file. Anything else, a damaged or cut-short file, a size of
// zero or more than kMaxPicturePixels (read from the header, before decoding) gives the reason instead.
DecodeResult decodePicture(std::span<const std::uint8_t> fileBytes);
// Reads the file (never through a FIFO or a device, never more than kMaxPictureFileBytes) and decodes it.
DecodeResult decodePictureFile(const std::filesystem::path& file);

}  // namespace zenvi::own
