// Painting the real scenes in software, frame by frame as the window shows them: the 8×4 board's shuffle,
// a tile carried across it, its clock ticking, and the end of the logo scene; and the scaling to the window.
#include <benchmark/benchmark.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/frame_scaler.h"
#include "platform/headless/headless_driver.h"
#include "platform/software_renderer.h"
#include "puzzle/long_press_drag.h"
#include "scenes/game_assets.h"
#include "scenes/scene_catalog.h"
#include "scenes/swap_board.h"

namespace zenvi::scenes {
namespace {

constexpr float kFrame = 1.0f / 60.0f;

// A text rasteriser of blocks, so the benchmark needs no font files.
class BlockText final : public platform::TextRasterizer {
public:
    int lineWidth(std::string_view s, int size, bool) override { return static_cast<int>(s.size()) * size / 2; }
    int lineHeight(int size) override { return size; }
    platform::Texture renderLine(std::string_view s, int size, bool bold) override {
        platform::Texture t(lineWidth(s, size, bold), size);
        for (platform::Pixel& p : t.pixels()) p = {255, 255, 255, 200};
        return t;
    }
};

// The game's scenes with a renderer that paints every frame, as in a window.
struct PaintedGame {
    GameAssets assets;
    platform::SoftwareRenderer* renderer = nullptr;
    platform::Engine engine{setup(renderer)};
    platform::HeadlessDriver driver{engine, kFrame};

    // With `bands` no frame is kept: each frame's changes are painted band by band into the window.
    explicit PaintedGame(const std::string& scene, bool bands = false) {
        if (bands) renderer->keepNoFrame();
        registerScenes(engine.sceneRegistry(), assets);
        loaded = driver.load(scene);
    }
    static platform::EngineSetup setup(platform::SoftwareRenderer*& out) {
        platform::EngineSetup s;
        auto r = std::make_unique<platform::SoftwareRenderer>(std::make_shared<BlockText>());
        out = r.get();
        s.renderer = std::move(r);
        return s;
    }
    bool loaded = false;
};

// Frames of a scene from `from` seconds on, each stepped and painted; the run starts over once `to` is reached.
void paintFrames(benchmark::State& state, const std::string& scene, float from, float to) {
    auto game = std::make_unique<PaintedGame>(scene);
    if (!game->loaded) return state.SkipWithError("no such scene");
    game->driver.runFor(from);
    float at = from;
    for (auto _ : state) {
        if (at >= to) {
            state.PauseTiming();
            game = std::make_unique<PaintedGame>(scene);
            game->driver.runFor(from);
            at = from;
            state.ResumeTiming();
        }
        game->driver.step();
        at += kFrame;
    }
}

void BM_ScreenShuffle8x4(benchmark::State& state) { paintFrames(state, "1-1x8H", 2.05f, 2.95f); }
BENCHMARK(BM_ScreenShuffle8x4)->Unit(benchmark::kMillisecond);

void BM_ScreenLogoEnd(benchmark::State& state) { paintFrames(state, "LogoGame", 4.0f, 6.4f); }
BENCHMARK(BM_ScreenLogoEnd)->Unit(benchmark::kMillisecond);

void BM_ScreenClockTick8x4(benchmark::State& state) { paintFrames(state, "1-1x8H", 6.0f, 60.0f); }
BENCHMARK(BM_ScreenClockTick8x4)->Unit(benchmark::kMicrosecond);

// A tile carried under a pointer that moves every frame.
void BM_ScreenCarriedTile8x4(benchmark::State& state) {
    PaintedGame game("1-1x8H");
    if (!game.loaded) return state.SkipWithError("no scene 1-1x8H");
    game.driver.runFor(5.0f);
    platform::SceneObject* const tile = game.driver.object("CanvasPZ/Puzzle/Tile1");
    const platform::Vec3 start = tile->transform().position();
    game.driver.press({start.x, start.y});
    game.driver.runFor(kTileHoldSeconds + 0.1f);
    if (!tile->getComponent<puzzle::LongKlick>()->dragging) return state.SkipWithError("tile not picked up");
    float wobble = 0.0f;
    for (auto _ : state) {
        wobble = wobble > 200.0f ? 0.0f : wobble + 3.0f;
        game.driver.move({start.x + wobble, start.y + wobble * 0.5f});
        game.driver.step();
    }
}
BENCHMARK(BM_ScreenCarriedTile8x4)->Unit(benchmark::kMicrosecond);

// A scene's frame painted afresh `at` seconds in, as after a scene load.
void paintWhole(benchmark::State& state, const std::string& scene, float at) {
    PaintedGame game(scene);
    if (!game.loaded) return state.SkipWithError("no such scene");
    game.driver.runFor(at);
    for (auto _ : state) {
        platform::SoftwareRenderer fresh(std::make_shared<BlockText>());
        fresh.draw(game.engine.scene());
        benchmark::DoNotOptimize(fresh.frame().pixels().data());
    }
}

void BM_ScreenWhole8x4(benchmark::State& state) { paintWhole(state, "1-1x8H", 5.0f); }
BENCHMARK(BM_ScreenWhole8x4)->Unit(benchmark::kMillisecond);

// A menu page and a level list, the heaviest frames of a scene change.
void BM_ScreenWholeScene(benchmark::State& state, const std::string& scene) { paintWhole(state, scene, 3.0f); }
BENCHMARK_CAPTURE(BM_ScreenWholeScene, Menu, std::string("StartGame"))->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(BM_ScreenWholeScene, LevelList, std::string("Levels1"))->Unit(benchmark::kMillisecond);

// The landscape frame of the 8×4 board shown whole in a half-size window and in a 1280-wide one.
void BM_ScaleLandscapeFrame(benchmark::State& state) {
    const int outW = static_cast<int>(state.range(0)), outH = outW * 9 / 16;
    platform::Texture frame(1920, 1080);
    for (std::size_t i = 0; i < frame.pixels().size(); ++i)
        frame.pixels()[i] = platform::Pixel{static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i >> 8), 200, 255};
    std::vector<std::uint32_t> window(static_cast<std::size_t>(outW) * outH);
    platform::OutputPixels out{window.data(), outW, outH, outW};
    const platform::Letterbox box = platform::fitLetterbox(1920, 1080, outW, outH);
    for (auto _ : state) benchmark::DoNotOptimize(platform::scaleIntoOutput(frame, {0, 0, 1920, 1080}, box, out));
}
BENCHMARK(BM_ScaleLandscapeFrame)->Arg(960)->Arg(1280)->Unit(benchmark::kMillisecond);

// The portrait frame shrunk into the 518×921 window a 1024-pixel-high screen gives it.
void BM_ScalePortraitFrameIntoFittedWindow(benchmark::State& state) {
    platform::Texture frame(1080, 1920);
    for (std::size_t i = 0; i < frame.pixels().size(); ++i)
        frame.pixels()[i] = platform::Pixel{static_cast<std::uint8_t>(i), static_cast<std::uint8_t>(i >> 8), 200, 255};
    std::vector<std::uint32_t> window(518 * 921);
    platform::OutputPixels out{window.data(), 518, 921, 518};
    const platform::Letterbox box = platform::fitLetterbox(1080, 1920, 518, 921);
    for (auto _ : state) benchmark::DoNotOptimize(platform::scaleIntoOutput(frame, {0, 0, 1080, 1920}, box, out));
}
BENCHMARK(BM_ScalePortraitFrameIntoFittedWindow)->Unit(benchmark::kMillisecond);

// A scene's frames as a half-size window shows them: painted into the kept frame and scaled from it
// (argument 0), or painted band by band straight into the window (1). `whole` shows every frame whole.
class ShownGame {
public:
    ShownGame(const std::string& scene, bool bands, float from) : game_(std::make_unique<PaintedGame>(scene, bands)) {
        if (!game_->loaded) return;
        game_->driver.runFor(from);
        show(true);
    }
    bool loaded() const { return game_->loaded; }
    PaintedGame& game() { return *game_; }
    void show(bool whole) {
        const platform::Screen& screen = game_->engine.screen();
        const int w = screen.width() / 2, h = screen.height() / 2;
        if (window_.size() != static_cast<std::size_t>(w) * h) window_.assign(static_cast<std::size_t>(w) * h, 0);
        platform::OutputPixels out{window_.data(), w, h, w};
        benchmark::DoNotOptimize(game_->renderer->paintInto(platform::fitLetterbox(screen.width(), screen.height(), w, h), out, whole));
    }

private:
    std::unique_ptr<PaintedGame> game_;
    std::vector<std::uint32_t> window_;
};

void showFrames(benchmark::State& state, const std::string& scene, float from, float to) {
    const bool bands = state.range(0) == 1;
    auto shown = std::make_unique<ShownGame>(scene, bands, from);
    if (!shown->loaded()) return state.SkipWithError("no such scene");
    float at = from;
    for (auto _ : state) {
        if (at >= to) {
            state.PauseTiming();
            shown = std::make_unique<ShownGame>(scene, bands, from);
            at = from;
            state.ResumeTiming();
        }
        shown->game().driver.step();
        shown->show(false);
        at += kFrame;
    }
}

void BM_ScreenShownShuffle8x4(benchmark::State& state) { showFrames(state, "1-1x8H", 2.05f, 2.95f); }
BENCHMARK(BM_ScreenShownShuffle8x4)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ScreenShownLogoEnd(benchmark::State& state) { showFrames(state, "LogoGame", 4.0f, 6.4f); }
BENCHMARK(BM_ScreenShownLogoEnd)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

void BM_ScreenShownClockTick8x4(benchmark::State& state) { showFrames(state, "1-1x8H", 6.0f, 60.0f); }
BENCHMARK(BM_ScreenShownClockTick8x4)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

void BM_ScreenShownCarriedTile8x4(benchmark::State& state) {
    ShownGame shown("1-1x8H", state.range(0) == 1, 5.0f);
    if (!shown.loaded()) return state.SkipWithError("no scene 1-1x8H");
    platform::HeadlessDriver& driver = shown.game().driver;
    platform::SceneObject* const tile = driver.object("CanvasPZ/Puzzle/Tile1");
    const platform::Vec3 start = tile->transform().position();
    driver.press({start.x, start.y});
    driver.runFor(kTileHoldSeconds + 0.1f);
    if (!tile->getComponent<puzzle::LongKlick>()->dragging) return state.SkipWithError("tile not picked up");
    float wobble = 0.0f;
    for (auto _ : state) {
        wobble = wobble > 200.0f ? 0.0f : wobble + 3.0f;
        driver.move({start.x + wobble, start.y + wobble * 0.5f});
        driver.step();
        shown.show(false);
    }
}
BENCHMARK(BM_ScreenShownCarriedTile8x4)->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

// The whole 8×4 frame painted and shown, as after a resize or an exposure.
void BM_ScreenShownWhole8x4(benchmark::State& state) {
    ShownGame shown("1-1x8H", state.range(0) == 1, 5.0f);
    if (!shown.loaded()) return state.SkipWithError("no scene 1-1x8H");
    for (auto _ : state) shown.show(true);
}
BENCHMARK(BM_ScreenShownWhole8x4)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zenvi::scenes
