// Cost of painting the puzzle pictures at the sizes a scene asks for: a 1024×1024 square and a
// 1600×800 wide picture, for each pack's theme (the argument is the pack); and of judging the tiles of
// an 8×4 board by eye.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <string>
#include <vector>

#include "art/picture.h"
#include "art/tile_distance.h"

namespace zenvi::art {
namespace {

void BM_PaintSquarePicture(benchmark::State& state) {
    const std::string key = std::to_string(state.range(0)) + "-1x3H";
    for (auto _ : state) benchmark::DoNotOptimize(paintPicture(key, 1024, 1024));
}
BENCHMARK(BM_PaintSquarePicture)->DenseRange(1, 14)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_PaintWidePicture(benchmark::State& state) {
    const std::string key = std::to_string(state.range(0)) + "-1x8H";
    for (auto _ : state) benchmark::DoNotOptimize(paintPicture(key, 1600, 800));
}
BENCHMARK(BM_PaintWidePicture)->DenseRange(1, 14)->Unit(benchmark::kMillisecond)->UseRealTime();

// The looks of the 32 tiles of a painted 1680×840 picture, each against itself turned and every other.
void BM_JudgeTilesOfTheWideBoard(benchmark::State& state) {
    const platform::Texture picture = paintPicture("9-1x8H", 1680, 840);
    for (auto _ : state) {
        double least = 255.0;
        std::vector<TileLook> looks;
        for (int row = 0; row < 4; ++row)
            for (int column = 0; column < 8; ++column) looks.push_back(lookOf(picture, {column * 210, row * 210, 210}));
        for (std::size_t i = 0; i < looks.size(); ++i) {
            for (int q = 1; q < 4; ++q) least = std::min(least, lookDistance(looks[i], turned(looks[i], q)));
            for (std::size_t j = i + 1; j < looks.size(); ++j) least = std::min(least, lookDistance(looks[i], looks[j]));
        }
        benchmark::DoNotOptimize(least);
    }
}
BENCHMARK(BM_JudgeTilesOfTheWideBoard)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zenvi::art
