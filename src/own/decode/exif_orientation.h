// The orientation tag of a JPEG's EXIF block, read through libexif.
#pragma once

#include <cstdint>
#include <span>

namespace zenvi::own::decode {

// The orientation (1–8) in an APP1 marker's data ("Exif\0\0" and a TIFF block); 1 when there is none or it
// cannot be read.
int exifOrientation(std::span<const std::uint8_t> app1);

}  // namespace zenvi::own::decode
