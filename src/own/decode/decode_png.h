// PNG files through libpng.
#pragma once

#include <cstdint>
#include <span>

#include "own/picture_decode.h"

namespace zenvi::own::decode {

bool looksLikePng(std::span<const std::uint8_t> bytes);
DecodeResult decodePng(std::span<const std::uint8_t> bytes);

}  // namespace zenvi::own::decode
