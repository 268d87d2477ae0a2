// Cost of the crop screen's work on a 12-megapixel photo: the view it shows and the check's copy (each made
// once when it opens), and what runs each time the frame comes to rest: the cut at the grid's size and the
// suitability check; and the crop screen's loading frame with that work brought made or done in it.
#include <benchmark/benchmark.h>

#include <cstdint>
#include <memory>

#include "own/check_copy.h"
#include "own/crop_copies.h"
#include "own/crop_frame.h"
#include "own/picture_texture.h"
#include "own/suitability.h"
#include "platform/engine.h"
#include "platform/headless/headless_driver.h"
#include "scenes/game_assets.h"
#include "scenes/scene_catalog.h"

namespace zenvi::own {
namespace {

const RgbaPicture& photo() {
    static const RgbaPicture picture = [] {
        RgbaPicture made{4000, 3000, std::vector<std::uint8_t>(4000u * 3000u * 4u)};
        for (int y = 0; y < made.height; ++y)
            for (int x = 0; x < made.width; ++x) {
                std::uint8_t* const p = made.pixels.data() + (static_cast<std::size_t>(y) * made.width + x) * 4;
                p[0] = static_cast<std::uint8_t>(x / 16 + y / 24);
                p[1] = static_cast<std::uint8_t>((x ^ y) & 0x3F);
                p[2] = static_cast<std::uint8_t>(y / 12);
                p[3] = 255;
            }
        return made;
    }();
    return picture;
}

// The crop screen's loading frame for the photo: 0 making the check's copy and the view in it (a picture that
// came without them), 1 with the copy brought and the view made in it, 2 with both brought made (as the
// reading threads make them).
void BM_CropScreenLoads(benchmark::State& state) {
    const auto brought = state.range(0);
    scenes::GameAssets assets;
    platform::Engine engine;
    platform::HeadlessDriver driver(engine);
    scenes::registerScenes(engine.sceneRegistry(), assets);
    std::shared_ptr<const CheckCopy> copies;
    if (brought == 1) copies = std::make_shared<const CheckCopy>(checkCopyOf(photo()));
    if (brought == 2) copies = std::make_shared<const CheckCopy>(cropCopiesOf(photo()));
    for (auto _ : state) {
        state.PauseTiming();
        assets.ownPictures().inbox().put(photo(), "photo.jpg", copies);
        state.ResumeTiming();
        if (!driver.load("OwnCrop")) return state.SkipWithError("no crop screen");
    }
}
BENCHMARK(BM_CropScreenLoads)->ArgName("brought")->DenseRange(0, 2)->Unit(benchmark::kMillisecond);

void BM_CropViewOfAPhoto(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(fittedTextureOf(photo(), 1000, 720));
}
BENCHMARK(BM_CropViewOfAPhoto)->Unit(benchmark::kMillisecond);

// The frame at rest on each grid: cut (from the check's copy, as the crop screen does) and checked.
void BM_CropRestsAndIsChecked(benchmark::State& state) {
    const OwnGrid grid = allGrids()[static_cast<std::size_t>(state.range(0))].grid;
    const CropFrame frame = largestCentredCrop(photo().width, photo().height, grid);
    static const CheckCopy copy = checkCopyOf(photo());
    for (auto _ : state) benchmark::DoNotOptimize(checkSuitability(cutForCheck(photo(), copy, frame, grid), grid));
    state.SetLabel(std::string(gridInfo(grid).id));
}
BENCHMARK(BM_CropRestsAndIsChecked)->DenseRange(0, 6)->Unit(benchmark::kMillisecond);

// The check's copy, made once as the crop screen opens.
void BM_CheckCopyOfAPhoto(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(checkCopyOf(photo()));
}
BENCHMARK(BM_CheckCopyOfAPhoto)->Unit(benchmark::kMillisecond);

// The two halves of a rest apart, on the 3×3 grid: the cut from the photo itself, and the check of the cut.
void BM_CropCutOnly(benchmark::State& state) {
    const CropFrame frame = largestCentredCrop(photo().width, photo().height, OwnGrid::Rotate3x3);
    for (auto _ : state) benchmark::DoNotOptimize(cropAndScale(photo(), frame, OwnGrid::Rotate3x3));
}
BENCHMARK(BM_CropCutOnly)->Unit(benchmark::kMillisecond);

void BM_CropCheckOnly(benchmark::State& state) {
    const CropFrame frame = largestCentredCrop(photo().width, photo().height, OwnGrid::Rotate3x3);
    const RgbaPicture cut = cropAndScale(photo(), frame, OwnGrid::Rotate3x3);
    for (auto _ : state) benchmark::DoNotOptimize(checkSuitability(cut, OwnGrid::Rotate3x3));
}
BENCHMARK(BM_CropCheckOnly)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zenvi::own
