// The jigsaw's cut of the real 5×3 picture on a 1080×1920 screen: the read-backs and textures alone, and the
// whole frame in which the cut happens (drawing the picture, the read-backs, the pieces and their scatter).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "art/picture.h"
#include "platform/engine.h"
#include "platform/software_renderer.h"
#include "platform/sprite_renderer.h"
#include "puzzle/jigsaw_cut.h"
#include "puzzle/jigsaw_generator.h"

namespace zenvi::puzzle {
namespace {

constexpr float kFrame = 1.0f / 60.0f;
constexpr int kPictureWidth = 1000;
constexpr int kPictureHeight = 600;

// The jigsaw picture drawn centred, one texel to a pixel (192 pixels per unit), and a generator beside it.
std::shared_ptr<const platform::Texture> jigsawPicture() {
    static const auto picture =
        std::make_shared<const platform::Texture>(art::paintPicture("Jigsaw", kPictureWidth, kPictureHeight));
    return picture;
}

struct JigsawBench {
    platform::Engine engine{softwareDrawn()};
    PuzzleHard* puzzle = nullptr;

    JigsawBench() {
        const auto picture = jigsawPicture();
        engine.sceneRegistry().add("JigsawBench", [&](platform::Scene& s) {
            auto& drawn = s.createObject("Original").addComponent<platform::SpriteRenderer>();
            drawn.sprite = platform::Sprite::of(picture, engine.camera().pixelsPerUnit());
            puzzle = &s.createObject("Generator").addComponent<PuzzleHard>();
            puzzle->original = &drawn;
        });
        engine.loadSceneNow("JigsawBench");
    }
    static platform::EngineSetup softwareDrawn() {
        platform::EngineSetup setup;
        setup.renderer = std::make_unique<platform::SoftwareRenderer>();
        return setup;
    }
};

// The cut's own work in its end-of-frame step: fifteen read-backs of a drawn frame into new textures.
void BM_JigsawReadBacks5x3(benchmark::State& state) {
    JigsawBench bench;
    bench.engine.step(kFrame);  // the picture is drawn
    const platform::Camera& camera = bench.engine.camera();
    const platform::Bounds bounds = bench.puzzle->original->bounds();
    const platform::Vec3 low = camera.worldToScreen(bounds.min);
    const platform::Vec3 high = camera.worldToScreen(bounds.max);
    const JigsawCut cut = jigsawCut({low.x, low.y}, {high.x, high.y}, 1080, 1920, 5, 3);
    std::vector<std::shared_ptr<const platform::Texture>> pieces;
    for (auto _ : state) {
        pieces.clear();
        for (std::int32_t row = 0; row < 3; ++row)
            for (std::int32_t column = 0; column < 5; ++column)
                pieces.push_back(std::make_shared<const platform::Texture>(
                    bench.engine.renderer().readPixels(cellRect(cut, row, column))));
        benchmark::DoNotOptimize(pieces.data());
    }
    if (pieces.size() != 15 || pieces.front()->width() != 200)
        state.SkipWithError("not a 5x3 cut of 200-pixel cells");
}
BENCHMARK(BM_JigsawReadBacks5x3)->Unit(benchmark::kMillisecond);

// A whole frame with a cut in it: the old pieces go, the picture is drawn again, read back and hidden.
void BM_JigsawCutFrame5x3(benchmark::State& state) {
    JigsawBench bench;
    for (int frame = 0; frame < 70; ++frame) bench.engine.step(kFrame);  // the first cut, a second in
    if (bench.puzzle->_puzzle.size() != 15) return state.SkipWithError("the first cut did not happen");
    for (auto _ : state) {
        bench.puzzle->NewGame();
        bench.engine.step(kFrame);
    }
    if (bench.puzzle->_puzzle.size() != 15) state.SkipWithError("a cut made no pieces");
}
BENCHMARK(BM_JigsawCutFrame5x3)->Unit(benchmark::kMillisecond);

// The cut as the scene meets it: once, in a fresh engine whose frame and pieces' memory are still cold.
void BM_JigsawFirstCutFrame5x3(benchmark::State& state) {
    for (auto _ : state) {
        state.PauseTiming();
        auto bench = std::make_unique<JigsawBench>();
        bench->engine.step(kFrame);
        state.ResumeTiming();
        bench->puzzle->NewGame();
        bench->engine.step(kFrame);
        state.PauseTiming();
        if (bench->puzzle->_puzzle.size() != 15) state.SkipWithError("the cut made no pieces");
        bench.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_JigsawFirstCutFrame5x3)->Unit(benchmark::kMillisecond)->Iterations(50);

}  // namespace
}  // namespace zenvi::puzzle
