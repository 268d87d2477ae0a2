// Cost of what the picture browser does per file and per folder: decoding a 12-megapixel JPEG photo, its
// thumbnail (4000×3000 scaled into the tile's 200 pixels), and listing a folder of 3000 pictures.
#include <benchmark/benchmark.h>

#include <jpeglib.h>

#include <cstdio>
#include <fstream>

#include "own/picture_decode.h"
#include "own/picture_folders.h"
#include "own/thumbnails.h"
#include <unistd.h>

namespace zenvi::own {
namespace {

// A photo-like 4000×3000 JPEG at quality 90, as a phone writes one.
std::vector<std::uint8_t> photoJpeg() {
    constexpr int kWidth = 4000, kHeight = 3000;
    jpeg_compress_struct info{};
    jpeg_error_mgr errors{};
    // The error manager has to be in place before jpeg_create_compress, which already reports
    // through it; the standard one ends the process on a fatal error.
    info.err = jpeg_std_error(&errors);
    jpeg_create_compress(&info);
    unsigned char* buffer = nullptr;
    unsigned long size = 0;
    // With a null buffer and size 0 the library allocates the output itself and grows it as
    // needed.
    jpeg_mem_dest(&info, &buffer, &size);
    info.image_width = kWidth;
    info.image_height = kHeight;
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // Reads in_color_space, so that is set first; the quality comes after, because the defaults
    // would overwrite it.
    jpeg_set_defaults(&info);
    jpeg_set_quality(&info, 90, TRUE);
    jpeg_start_compress(&info, TRUE);
    std::vector<unsigned char> row(kWidth * 3);
    // jpeg_write_scanlines advances next_scanline, which ends the loop after row 2999.
    while (info.next_scanline < kHeight) {
        const int y = static_cast<int>(info.next_scanline);
        for (int x = 0; x < kWidth; ++x) {
            // The sum wraps past 255: at x 3999, y 2999 it is 249 + 124 = 373, stored as 117.
            row[x * 3] = static_cast<unsigned char>(x / 16 + y / 24);
            row[x * 3 + 1] = static_cast<unsigned char>((x ^ y) & 0x3F);
            row[x * 3 + 2] = static_cast<unsigned char>(y / 12);
        }
        JSAMPROW rows[1] = {row.data()};
        jpeg_write_scanlines(&info, rows, 1);
    }
    // Flushes the last bytes and sets buffer and size, so both are read only after this.
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    std::vector<std::uint8_t> bytes(buffer, buffer + size);
    // Destroying the compressor leaves the malloc'd output buffer to the caller.
    std::free(buffer);
    return bytes;
}

void BM_DecodeA12MegapixelJpeg(benchmark::State& state) {
    const std::vector<std::uint8_t> file = photoJpeg();
    for (auto _ : state) benchmark::DoNotOptimize(decodePicture(file));
}
BENCHMARK(BM_DecodeA12MegapixelJpeg)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ThumbnailOfA12MegapixelPhoto(benchmark::State& state) {
    RgbaPicture photo = blankPicture(4000, 3000);
    // Keeps the low byte, so alpha varies too: the first pixel is 0, 31, 62, 93.
    for (std::size_t i = 0; i < photo.pixels.size(); ++i) photo.pixels[i] = static_cast<std::uint8_t>(i * 31);
    for (auto _ : state) benchmark::DoNotOptimize(thumbnailOf(photo, 200));
}
BENCHMARK(BM_ThumbnailOfA12MegapixelPhoto)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ListAFolderOf3000Pictures(benchmark::State& state) {
    // The process id keeps simultaneous runs out of each other's folder.
    const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("zenvi-bench-folder-" + std::to_string(getpid()));
    std::filesystem::create_directories(dir);
    // Names run from IMG_10000.jpg to IMG_12999.jpg; each temporary stream closes its one-byte
    // file at once.
    for (int i = 0; i < 3000; ++i) std::ofstream(dir / ("IMG_" + std::to_string(10000 + i) + ".jpg")) << "x";
    for (auto _ : state) benchmark::DoNotOptimize(listFolder(dir));
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_ListAFolderOf3000Pictures)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace zenvi::own
