// Sampling upright pictures a little grown, as the logo's pulse paints its title and its star every frame:
// a line of text (coverage in alpha, most of it transparent) and an opaque picture with transparent corners.
#include <benchmark/benchmark.h>

#include <cmath>
#include <memory>

#include "platform/raster.h"

namespace zenvi::platform {
namespace {

// White glyph strokes of coverage between transparent gaps, as a font draws a line.
std::shared_ptr<const Texture> textLine(int w, int h) {
    Texture t(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            const int stroke = (x % 37 < 9 || (x % 53 > 40 && y % 31 < 12)) && y > h / 6 && y < h * 5 / 6;
            const int edge = x % 37 == 9 || x % 37 == 36;
            t.set(x, y, Pixel{255, 255, 255, static_cast<std::uint8_t>(stroke ? 255 : edge ? 96 : 0)});
        }
    return std::make_shared<const Texture>(std::move(t));
}

// A round opaque picture of smooth colour, transparent outside the circle.
std::shared_ptr<const Texture> roundPicture(int size) {
    Texture t(size, size);
    const float r = static_cast<float>(size) * 0.5f;
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x) {
            const float d = std::hypot(static_cast<float>(x) + 0.5f - r, static_cast<float>(y) + 0.5f - r);
            const auto a = static_cast<std::uint8_t>(d < r - 1.0f ? 255 : d < r ? 128 : 0);
            t.set(x, y, Pixel{255, static_cast<std::uint8_t>(150 + y * 90 / size), static_cast<std::uint8_t>(x * 60 / size), a});
        }
    return std::make_shared<const Texture>(std::move(t));
}

std::array<Vec2, 4> grown(float x, float y, int w, int h, float scale) {
    const float x1 = x + static_cast<float>(w) * scale, y1 = y + static_cast<float>(h) * scale;
    return {Vec2{x, y}, Vec2{x1, y}, Vec2{x1, y1}, Vec2{x, y1}};
}

void paintGrown(benchmark::State& state, const std::shared_ptr<const Texture>& picture) {
    Texture frame(1080, 1920);
    for (Pixel& p : frame.pixels()) p = {20, 28, 48, 255};
    const PixelRect all{0, 0, 1080, 1920};
    float scale = 1.0f;
    for (auto _ : state) {
        scale = scale >= 1.08f ? 1.003f : scale + 0.003f;  // a new scale every frame, as a pulse grows
        paintQuad(frame, all, DrawQuad{picture, 0, {0, 0, static_cast<float>(picture->width()), static_cast<float>(picture->height())},
                                       grown(135.3f, 897.4f, picture->width(), picture->height(), scale), Color::white()});
        benchmark::DoNotOptimize(frame.pixels().data());
    }
    state.SetItemsProcessed(state.iterations() * picture->width() * picture->height());
}

void BM_PaintGrownTextLine(benchmark::State& state) { paintGrown(state, textLine(799, 122)); }
BENCHMARK(BM_PaintGrownTextLine)->Unit(benchmark::kMicrosecond);

void BM_PaintGrownRoundPicture(benchmark::State& state) { paintGrown(state, roundPicture(260)); }
BENCHMARK(BM_PaintGrownRoundPicture)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace zenvi::platform
