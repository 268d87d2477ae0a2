// The frame step of the real 8×4 swap scene at 60 frames a second of game time: 32 tiles over their 32 slot
// triggers (with the physics steps that fall in the frame), the controller's win test and clock, the play
// screens; resting, and with a tile carried under a moving pointer. Drawing is measured in render_bench.
#include <benchmark/benchmark.h>

#include "platform/draw_list.h"
#include "platform/engine.h"
#include "platform/headless/headless_driver.h"
#include "puzzle/long_press_drag.h"
#include "scenes/game_assets.h"
#include "scenes/scene_catalog.h"
#include "scenes/swap_board.h"

namespace zenvi::scenes {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

void BM_SwapSceneFrame8x4(benchmark::State& state) {
    const bool carrying = state.range(0) != 0;
    GameAssets assets;
    platform::Engine engine;
    platform::HeadlessDriver driver(engine, kFrame);
    registerScenes(engine.sceneRegistry(), assets);
    if (!driver.load("1-1x8H")) return state.SkipWithError("no scene 1-1x8H");
    driver.runFor(5.0f);  // the intro and the tiles' spin are over; the clock runs
    platform::SceneObject* const tile = driver.object("CanvasPZ/Puzzle/Tile1");
    const platform::Vec3 start = tile->transform().position();
    if (carrying) {
        driver.press({start.x, start.y});
        driver.runFor(kTileHoldSeconds + 0.1f);
        if (!tile->getComponent<puzzle::LongKlick>()->dragging) return state.SkipWithError("tile not picked up");
    }
    float wobble = 0.0f;
    for (auto _ : state) {
        if (carrying) {
            wobble = wobble > 200.0f ? 0.0f : wobble + 3.0f;
            driver.move({start.x + wobble, start.y});
        }
        engine.step(kFrame);
    }
}
BENCHMARK(BM_SwapSceneFrame8x4)->ArgName("carrying")->Arg(0)->Arg(1);

// What the renderer does first in every frame, painted or not: the scene as a flat list of quads and texts.
void BM_DrawListOfSwapScene8x4(benchmark::State& state) {
    GameAssets assets;
    platform::Engine engine;
    platform::HeadlessDriver driver(engine, kFrame);
    registerScenes(engine.sceneRegistry(), assets);
    if (!driver.load("1-1x8H")) return state.SkipWithError("no scene 1-1x8H");
    driver.runFor(5.0f);
    std::size_t items = 0;
    for (auto _ : state) {
        const platform::DrawList list = platform::buildDrawList(engine.scene(), engine.camera());
        items = list.size();
        benchmark::DoNotOptimize(items);
    }
    state.counters["items"] = static_cast<double>(items);
}
BENCHMARK(BM_DrawListOfSwapScene8x4);

}  // namespace
}  // namespace zenvi::scenes
