// libexif reads the TIFF block, byte order and all; only the orientation is kept.
#include "own/decode/exif_orientation.h"

#include <libexif/exif-data.h>

#include <cstring>
#include <memory>

namespace zenvi::own::decode {
namespace {

// Lets the unique_ptr below drop its reference on each return path.
struct ExifDataFree {
    void operator()(ExifData* data) const { exif_data_unref(data); }
};

}  // namespace

int exifOrientation(std::span<const std::uint8_t> app1) {
    // The length is tested first, so memcmp never reads past a shorter block.
    if (app1.size() < 6 || std::memcmp(app1.data(), "Exif\0\0", 6) != 0) return 1;
    const std::unique_ptr<ExifData, ExifDataFree> data(
        exif_data_new_from_data(app1.data(), static_cast<unsigned int>(app1.size())));
    if (!data) return 1;
    // The entry still belongs to `data`, so it is not released here and must not outlive it.
    ExifEntry* const entry = exif_content_get_entry(data->ifd[EXIF_IFD_0], EXIF_TAG_ORIENTATION);
    // exif_get_short reads two bytes, hence the format and size checks before it.
    if (entry == nullptr || entry->format != EXIF_FORMAT_SHORT || entry->components < 1 || entry->size < 2)
        return 1;
    const int value = exif_get_short(entry->data, exif_data_get_byte_order(data.get()));
    return value >= 1 && value <= 8 ? value : 1;
}

}  // namespace zenvi::own::decode
