// Cost of making a puzzle of the player's photo: decoding it, cutting and scaling the frame, checking the
// tiles and keeping the picture.
#include <benchmark/benchmark.h>

#include <cmath>

#include "../tests/own_picture_files.h"
#include "own/crop_frame.h"
#include "own/picture_decode.h"
#include "own/stored_picture.h"
#include "own/suitability.h"

namespace zenvi::own {
namespace {

// A photo-sized picture with colour running every way, so that no encoder or check has it easy.
RgbaPicture photo(int width, int height) {
    RgbaPicture p = blankPicture(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x) {
            std::uint8_t* px = &p.pixels[(static_cast<std::size_t>(y) * width + x) * 4];
            px[0] = static_cast<std::uint8_t>(255 * x / width);
            px[1] = static_cast<std::uint8_t>(255 * y / height);
            px[2] =
                static_cast<std::uint8_t>(128 + 100 * std::sin(0.002f * static_cast<float>(x * 3 + y * 2)));
            px[3] = 255;
        }
    return p;
}

const RgbaPicture& twelveMegapixels() {
    static const RgbaPicture p = photo(4000, 3000);
    return p;
}

void DecodeTwelveMegapixelJpeg(benchmark::State& state) {
    const testing::Bytes jpeg = testing::jpegOf(twelveMegapixels(), 6);
    for (auto _ : state) benchmark::DoNotOptimize(decodePicture(jpeg));
}
BENCHMARK(DecodeTwelveMegapixelJpeg)->Unit(benchmark::kMillisecond);

void CropAndScaleTwelveMegapixels(benchmark::State& state) {
    const auto grid = static_cast<OwnGrid>(state.range(0));
    const CropFrame frame = largestCentredCrop(4000, 3000, grid);
    for (auto _ : state) benchmark::DoNotOptimize(cropAndScale(twelveMegapixels(), frame, grid));
}
BENCHMARK(CropAndScaleTwelveMegapixels)
    ->Arg(static_cast<int>(OwnGrid::Rotate3x3))
    ->Arg(static_cast<int>(OwnGrid::Swap8x4))
    ->Unit(benchmark::kMillisecond);

void CheckSuitability(benchmark::State& state) {
    const auto grid = static_cast<OwnGrid>(state.range(0));
    const RgbaPicture picture = cropAndScale(twelveMegapixels(), largestCentredCrop(4000, 3000, grid), grid);
    for (auto _ : state) benchmark::DoNotOptimize(checkSuitability(picture, grid));
}
BENCHMARK(CheckSuitability)
    ->Arg(static_cast<int>(OwnGrid::Rotate3x3))
    ->Arg(static_cast<int>(OwnGrid::Swap8x4))
    ->Unit(benchmark::kMillisecond);

// An unsuitable picture is checked again at each grid of its shape for a suggestion.
void CheckUnsuitableWithSuggestion(benchmark::State& state) {
    const RgbaPicture picture = blankPicture(960, 960);
    for (auto _ : state) benchmark::DoNotOptimize(checkSuitability(picture, OwnGrid::Swap4x4));
}
BENCHMARK(CheckUnsuitableWithSuggestion)->Unit(benchmark::kMillisecond);

void EncodeStoredPicture(benchmark::State& state) {
    const PictureCodec codec = storedPictureCodec();
    const RgbaPicture picture =
        cropAndScale(twelveMegapixels(), largestCentredCrop(4000, 3000, OwnGrid::Swap8x4), OwnGrid::Swap8x4);
    for (auto _ : state) benchmark::DoNotOptimize(codec.encode(picture));
}
BENCHMARK(EncodeStoredPicture)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zenvi::own
