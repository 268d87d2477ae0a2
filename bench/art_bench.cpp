// Cost of painting the puzzle pictures at the sizes a scene asks for: a 1024×1024 square and a
// 1600×800 wide picture, for each pack's theme (the argument is the pack).
#include <benchmark/benchmark.h>

#include <string>

#include "art/picture.h"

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

}  // namespace
}  // namespace zenvi::art
