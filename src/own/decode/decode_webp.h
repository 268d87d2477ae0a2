// WebP files through libwebp.
#pragma once

#include <cstdint>
#include <span>

#include "own/picture_decode.h"

namespace zenvi::own::decode {

bool looksLikeWebp(std::span<const std::uint8_t> bytes);
DecodeResult decodeWebp(std::span<const std::uint8_t> bytes);

}  // namespace zenvi::own::decode
