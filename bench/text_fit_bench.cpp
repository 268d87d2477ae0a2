// Larger text's cost per frame: fitting a screen's texts to their boxes the first time they show, and the
// frames after, which find the sizes remembered.
#include <benchmark/benchmark.h>

#include <string>

#include "platform/text_fit.h"

namespace zenvi::platform {
namespace {

TextMetrics blockMetrics() {
    return {[](std::string_view s, int size, bool) { return static_cast<float>(s.size()) * 0.55f * static_cast<float>(size); },
            [](int size) { return 1.17f * static_cast<float>(size); }};
}

// Thirty texts of a busy menu: captions, body lines that wrap, and headings.
DrawList menuTexts() {
    DrawList list;
    for (int i = 0; i < 30; ++i) {
        DrawText text;
        text.text = "Строка номер " + std::to_string(i) + (i % 3 == 0 ? " с продолжением, которое переносится" : "");
        text.fontSize = i % 5 == 0 ? 68.0f : 36.0f + static_cast<float>(i % 3) * 6.0f;
        text.box = {0.0f, 0.0f, 400.0f + static_cast<float>(i) * 10.0f, 60.0f + static_cast<float>(i % 4) * 40.0f};
        list.push_back({text, nullptr});
    }
    return list;
}

void BM_FitTextsFirstFrame(benchmark::State& state) {
    const DrawList texts = menuTexts();
    for (auto _ : state) {
        TextEnlarger enlarger(blockMetrics());
        DrawList list = texts;
        enlarger.apply(list, 1.25f);
        benchmark::DoNotOptimize(list);
    }
}
BENCHMARK(BM_FitTextsFirstFrame)->Unit(benchmark::kMicrosecond);

void BM_FitTextsLaterFrame(benchmark::State& state) {
    const DrawList texts = menuTexts();
    TextEnlarger enlarger(blockMetrics());
    DrawList warm = texts;
    enlarger.apply(warm, 1.25f);
    for (auto _ : state) {
        DrawList list = texts;
        enlarger.apply(list, 1.25f);
        benchmark::DoNotOptimize(list);
    }
}
BENCHMARK(BM_FitTextsLaterFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zenvi::platform
