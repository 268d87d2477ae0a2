// Cost of drawing the heaviest puzzle screen in software: a full frame, an unchanged frame, and a frame
// where only the running clock's text changed.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/canvas.h"
#include "platform/engine.h"
#include "platform/frame_scaler.h"
#include "platform/software_renderer.h"
#include "platform/sprite_renderer.h"

namespace zenvi::platform {
namespace {

std::shared_ptr<const Texture> patterned(int w, int h) {
    Texture t(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x)
            t.set(x, y, Pixel{static_cast<std::uint8_t>(x), static_cast<std::uint8_t>(y), static_cast<std::uint8_t>(x ^ y), 255});
    return std::make_shared<const Texture>(std::move(t));
}

// A text rasteriser of blocks, so the benchmark needs no font files.
class BlockText final : public TextRasterizer {
public:
    int lineWidth(std::string_view s, int size, bool) override { return static_cast<int>(s.size()) * size / 2; }
    int lineHeight(int size) override { return size; }
    Texture renderLine(std::string_view s, int size, bool bold) override {
        Texture t(lineWidth(s, size, bold), size);
        for (Pixel& p : t.pixels()) p = {255, 255, 255, 200};
        return t;
    }
};

// The 8×4 board in landscape: a backdrop, 32 tiles of 210 pixels (four of them turned), a clock text.
void buildBoard(Scene& s) {
    auto& background = s.createObject("Background").addComponent<SpriteRenderer>();
    background.sprite = Sprite::of(patterned(1920, 1080), 108.0f);
    background.sortingOrder = -1;
    const auto picture = patterned(1680, 840);
    for (int i = 0; i < 32; ++i) {
        auto& tile = s.createObject("Tile" + std::to_string(i));
        const int column = i % 8, row = i / 8;
        tile.transform().setPosition({(column - 3.5f) * 210.0f / 108.0f, (row - 1.5f) * 210.0f / 108.0f, 0.0f});
        if (i % 8 == 0) tile.transform().setRotation(quarterTurn());
        auto& sprite = tile.addComponent<SpriteRenderer>();
        sprite.sprite = Sprite{picture, Rect{column * 210.0f, row * 210.0f, 210.0f, 210.0f}, {0.5f, 0.5f}, 108.0f, {}};
    }
    auto& canvas = s.createObject("Canvas");
    canvas.addComponent<Canvas>();
    auto& clock = s.createObject("Clock", &canvas);
    clock.transform().setLocalPosition({960, 1020, 0});
    auto& text = clock.addComponent<Text>("0:00");
    text.fontSize = 64;
    text.size = {300, 80};
}

struct Board {
    Engine engine;
    SoftwareRenderer* renderer;
    explicit Board() : engine(setup(renderer)) {
        engine.screen().setOrientation(ScreenOrientation::LandscapeLeft);
        engine.sceneRegistry().add("board", buildBoard);
        engine.loadSceneNow("board");
    }
    static EngineSetup setup(SoftwareRenderer*& out) {
        EngineSetup s;
        auto r = std::make_unique<SoftwareRenderer>(std::make_shared<BlockText>());
        out = r.get();
        s.renderer = std::move(r);
        return s;
    }
};

void BM_FullFrame(benchmark::State& state) {
    Board board;
    const auto text = std::make_shared<BlockText>();
    for (auto _ : state) {
        // A renderer's first frame paints everything, as after a scene load.
        SoftwareRenderer fresh(text);
        fresh.draw(board.engine.scene());
        benchmark::DoNotOptimize(fresh.frame().pixels().data());
    }
}
BENCHMARK(BM_FullFrame)->Unit(benchmark::kMillisecond);

void BM_UnchangedFrame(benchmark::State& state) {
    Board board;
    board.renderer->draw(board.engine.scene());
    for (auto _ : state) board.renderer->draw(board.engine.scene());
}
BENCHMARK(BM_UnchangedFrame)->Unit(benchmark::kMicrosecond);

void BM_ClockTextChanged(benchmark::State& state) {
    Board board;
    Text* clock = board.engine.scene().find("Clock")->getComponent<Text>();
    int second = 0;
    for (auto _ : state) {
        clock->text = "0:" + std::to_string(10 + second++ % 50);
        board.renderer->draw(board.engine.scene());
    }
}
BENCHMARK(BM_ClockTextChanged)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zenvi::platform

namespace zenvi::platform {
namespace {

// Showing a whole design frame in a window of half its size, as after a scene load or a resize.
void BM_ScaleWholeFrameIntoHalfSizeWindow(benchmark::State& state) {
    Texture frame(1080, 1920);
    for (std::size_t i = 0; i < frame.pixels().size(); ++i) frame.pixels()[i] = Pixel{static_cast<std::uint8_t>(i), 90, 200, 255};
    std::vector<std::uint32_t> window(540 * 960);
    OutputPixels out{window.data(), 540, 960, 540};
    const Letterbox box = fitLetterbox(1080, 1920, 540, 960);
    for (auto _ : state) benchmark::DoNotOptimize(scaleIntoOutput(frame, {0, 0, 1080, 1920}, box, out));
}
BENCHMARK(BM_ScaleWholeFrameIntoHalfSizeWindow)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zenvi::platform
