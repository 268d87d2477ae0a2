// The engine's idle decision: the earliest change of a resting scene, asked after every frame, and the
// pacer's deadline from it. Both must cost next to nothing beside a frame.
#include <benchmark/benchmark.h>

#include "platform/engine.h"
#include "platform/frame_pacer.h"
#include "platform/headless/headless_driver.h"
#include "platform/lifecycle.h"
#include "scenes/game_assets.h"
#include "scenes/scene_catalog.h"

namespace zenvi::scenes {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// The scene's own earliest change, as the engine finds it after each frame: the menu, and the 8×4 board
// with its clock running.
void BM_IdleDecision(benchmark::State& state, const char* scene, float settleSeconds) {
    GameAssets assets;
    platform::Engine engine;
    platform::HeadlessDriver driver(engine, kFrame);
    registerScenes(engine.sceneRegistry(), assets);
    if (!driver.load(scene)) return state.SkipWithError("no such scene");
    driver.runFor(settleSeconds);
    if (engine.earliestChange() <= engine.clock().preciseTime())
        return state.SkipWithError("the scene is not at rest");
    for (auto _ : state) benchmark::DoNotOptimize(platform::Lifecycle::earliestChange(engine.scene()));
}
BENCHMARK_CAPTURE(BM_IdleDecision, Menu, "StartGame", 3.0f);
BENCHMARK_CAPTURE(BM_IdleDecision, Board8x4, "1-1x8H", 8.0f);

void BM_PacerIdleDeadline(benchmark::State& state) {
    platform::PacerWaits waits{[] { return platform::FramePacer::Clock::now(); }, [](auto) {},
                               [](auto) { return false; }};
    const platform::FramePacer pacer(waits);
    double change = 10.5;
    for (auto _ : state) {
        change = change > 10.9 ? 10.5 : change + 0.001;
        benchmark::DoNotOptimize(pacer.idleDeadline({10.0, change, 1.0f, 60}));
    }
}
BENCHMARK(BM_PacerIdleDeadline);

}  // namespace
}  // namespace zenvi::scenes
