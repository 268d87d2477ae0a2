// A rehearsal of a scene (scenes/scene_rehearsal.h): the scene built on a throwaway headless engine whose shelf
// paints nothing, once a run for each kind of scene, on the main thread when its change begins.
#include <benchmark/benchmark.h>

#include "scenes/scene_rehearsal.h"

namespace zenvi::scenes {
namespace {

void BM_RehearseScene(benchmark::State& state, const char* scene) {
    std::size_t keys = 0;
    for (auto _ : state) keys = rehearsedKeys(scene).size();
    if (keys == 0) state.SkipWithError("nothing asked for");
    state.counters["keys"] = static_cast<double>(keys);
}
BENCHMARK_CAPTURE(BM_RehearseScene, logo, "LogoGame")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RehearseScene, menu, "StartGame")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RehearseScene, levels, "Levels1")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RehearseScene, puzzle, "3-5x2")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RehearseScene, swap_puzzle, "2-1x8H")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RehearseScene, showcase, "1GameEasy")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_RehearseScene, jigsaw, "Jigsaw")->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zenvi::scenes
