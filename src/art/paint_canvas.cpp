// Paints a canvas's passes, rows shared between two threads, and turns the float image into bytes.
#include "art/paint_canvas.h"

#include <algorithm>
#include <array>
#include <functional>
#include <system_error>
#include <thread>

namespace zenvi::art::easel {
namespace {

// Two painters are plenty for a picture; every row is painted by exactly one, so the pixels never
// depend on how many there were.
constexpr int kPainters = 2;

// An 8×8 ordered dither: below half a step of the byte, so no pattern shows, yet smooth gradients
// come out without bands.
constexpr std::array<std::uint8_t, 64> kBayer{
    0,  32, 8,  40, 2,  34, 10, 42, 48, 16, 56, 24, 50, 18, 58, 26, 12, 44, 4,  36, 14, 46, 6,  38, 60, 28, 52, 20, 62, 30, 54, 22,
    3,  35, 11, 43, 1,  33, 9,  41, 51, 19, 59, 27, 49, 17, 57, 25, 15, 47, 7,  39, 13, 45, 5,  37, 63, 31, 55, 23, 61, 29, 53, 21};

// `dither` is 0..1: a value is rounded up when its fraction exceeds it. Held within 0..255 first (a
// stray NaN becomes 0), so the cast never sees a value outside the byte.
inline std::uint8_t toByte(float value, float dither) {
    const float scaled = value * 255.0f + dither;
    const float held = scaled > 0.0f ? (scaled < 255.0f ? scaled : 255.0f) : 0.0f;
    return static_cast<std::uint8_t>(held);
}

}  // namespace

// A browser build without threads paints on one; everywhere else helpers take every kPainters-th row.
#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
constexpr bool kThreadsAvailable = false;
#else
constexpr bool kThreadsAvailable = true;
#endif

// Joins the helpers however the painting ends.
struct Helpers {
    std::vector<std::thread> threads;
    ~Helpers() {
        for (std::thread& t : threads) t.join();
    }
};

void forEachRow(int height, const std::function<void(int)>& work) {
    const auto rows = [&](int first) {
        for (int y = first; y < height; y += kPainters) work(y);
    };
    Helpers helpers;
    int next = 1;
    if (kThreadsAvailable) {
        try {
            for (; next < kPainters; ++next) helpers.threads.emplace_back(rows, next);
        } catch (const std::system_error&) {
            // No more threads: the rows a helper would have painted are painted here.
        }
    }
    for (; next < kPainters; ++next) rows(next);
    rows(0);
}

void Canvas::finishPass() {
    if (!passes_.back().empty()) passes_.emplace_back();
}

void Canvas::paintPass(Image& image, const std::vector<std::unique_ptr<Layer>>& layers, bool first,
                       const std::function<void(int)>& finishRow) const {
    std::vector<std::pair<int, int>> spans;
    spans.reserve(layers.size());
    for (const auto& layer : layers) spans.push_back(layer->rows());
    forEachRow(frame_.height, [&](int y) {
        if (first) image.clearRow(y);
        for (std::size_t i = 0; i < layers.size(); ++i)
            if (y >= spans[i].first && y < spans[i].second) layers[i]->paintRow(image, y);
        if (finishRow) finishRow(y);
    });
}

platform::Texture Canvas::render(std::uint32_t ditherSeed) const {
    Image image(frame_);
    platform::Texture texture(frame_.width, frame_.height);
    platform::Pixel* out = texture.pixels().data();
    const std::uint32_t shiftX = ditherSeed & 7u;
    const std::uint32_t shiftY = (ditherSeed >> 3) & 7u;
    // Each row is stored as bytes as soon as the last pass has painted it, while it is still in cache.
    const auto store = [&](int y) {
        const Rgb* row = image.row(y);
        platform::Pixel* target = out + static_cast<std::size_t>(y) * frame_.width;
        const std::uint8_t* bayer = kBayer.data() + ((static_cast<std::uint32_t>(y) + shiftY) & 7u) * 8u;
        for (int x = 0; x < frame_.width; ++x) {
            const float dither = (static_cast<float>(bayer[(static_cast<std::uint32_t>(x) + shiftX) & 7u]) + 0.5f) * (1.0f / 64.0f);
            target[x] = platform::Pixel{toByte(row[x].r, dither), toByte(row[x].g, dither), toByte(row[x].b, dither), 255};
        }
    };
    for (std::size_t i = 0; i < passes_.size(); ++i)
        paintPass(image, passes_[i], i == 0, i + 1 == passes_.size() ? std::function<void(int)>(store) : std::function<void(int)>());
    texture.markChanged();
    return texture;
}

}  // namespace zenvi::art::easel
