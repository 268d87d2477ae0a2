// JPEG files through libjpeg(-turbo), turned upright by their EXIF orientation.
#pragma once

#include <cstdint>
#include <span>

#include "own/picture_decode.h"

namespace zenvi::own::decode {

bool looksLikeJpeg(std::span<const std::uint8_t> bytes);
DecodeResult decodeJpeg(std::span<const std::uint8_t> bytes);

}  // namespace zenvi::own::decode
