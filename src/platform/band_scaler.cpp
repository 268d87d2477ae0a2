// Band by band painting and scaling of changed areas into a window's pixels.
#include "platform/band_scaler.h"

#include <algorithm>
#include <mutex>

namespace zenvi::platform {

namespace {

// A shared area is cut into about this many runs of output rows a thread, so that a busy run does not hold
// the others up, each of at least this many rows.
constexpr int kRunsPerThread = 3;
constexpr int kFewestRunRows = 8;

}  // namespace

// The buffers bands are painted into: one for a lone thread, and those the painting threads take and give back.
struct BandScaler::Buffers {
    std::vector<Pixel> own;
    std::mutex lock;
    std::vector<std::vector<Pixel>> spare;

    std::vector<Pixel> take() {
        const std::lock_guard guard(lock);
        if (spare.empty()) return {};
        std::vector<Pixel> buffer = std::move(spare.back());
        spare.pop_back();
        return buffer;
    }
    void giveBack(std::vector<Pixel> buffer) {
        const std::lock_guard guard(lock);
        spare.push_back(std::move(buffer));
    }
};

BandScaler::BandScaler(std::size_t bandPixels) : bandPixels_(bandPixels), buffers_(std::make_unique<Buffers>()) {}
BandScaler::~BandScaler() = default;
BandScaler::BandScaler(BandScaler&&) noexcept = default;
BandScaler& BandScaler::operator=(BandScaler&&) noexcept = default;

std::size_t BandScaler::bufferBytes() const {
    std::size_t pixels = buffers_->own.size();
    for (const std::vector<Pixel>& b : buffers_->spare) pixels += b.size();
    return pixels * sizeof(Pixel);
}

int BandScaler::bandEnd(PixelRect area, int first, const Letterbox& box, int designWidth, int designHeight) const {
    const int rowsHeld = std::max<int>(1, static_cast<int>(bandPixels_ / static_cast<std::size_t>(designWidth)));
    const int last = area.y + area.height;
    int end = first + 1;  // one output row always makes a band, however many design rows it reads
    while (end < last && designAreaRead({area.x, first, area.width, end + 1 - first}, box, designWidth, designHeight).height <= rowsHeld)
        ++end;
    return end;
}

void BandScaler::scaleRows(PixelRect area, int from, int to, int designWidth, int designHeight, const Letterbox& box,
                           OutputPixels& out, const Paint& paint, AreaScaler& scaler, std::vector<Pixel>& buffer) const {
    const PixelRect run{area.x, from, area.width, to - from};
    for (int first = from; first < to;) {
        const int end = bandEnd(run, first, box, designWidth, designHeight);
        const PixelRect rows{area.x, first, area.width, end - first};
        const PixelRect read = designAreaRead(rows, box, designWidth, designHeight);
        const std::size_t needed = static_cast<std::size_t>(designWidth) * static_cast<std::size_t>(read.height);
        if (buffer.size() < needed) buffer.resize(std::max(needed, bandPixels_ / designWidth * designWidth));
        const PaintTarget band(buffer.data(), designWidth, designHeight, read.y, read.y + read.height);
        paint(band, read);
        scaler.scaleRows(band, first, end, out);
        first = end;
    }
}

PixelRect BandScaler::scale(int designWidth, int designHeight, PixelRect changed, const Letterbox& box, OutputPixels& out,
                            const Paint& paint, PaintWorkers* workers) {
    if (designWidth <= 0 || designHeight <= 0) return {};
    const PixelRect area = outputAreaOf(changed, box, designHeight, out);
    if (area.width <= 0 || area.height <= 0) return area;
    if (!workers || workers->helpers() == 0) {
        AreaScaler scaler(area, box, designWidth);
        scaleRows(area, area.y, area.y + area.height, designWidth, designHeight, box, out, paint, scaler, buffers_->own);
        return area;
    }
    // Each run writes output rows of its own; the design rows two runs read may be painted by both, alike.
    const int runs = kRunsPerThread * static_cast<int>(workers->helpers() + 1);
    const int rows = std::max(kFewestRunRows, (area.height + runs - 1) / runs);
    const auto run = [&](std::size_t i) {
        const int first = area.y + static_cast<int>(i) * rows;
        const int end = std::min(first + rows, area.y + area.height);
        std::vector<Pixel> buffer = buffers_->take();
        AreaScaler scaler(area, box, designWidth);
        scaleRows(area, first, end, designWidth, designHeight, box, out, paint, scaler, buffer);
        buffers_->giveBack(std::move(buffer));
    };
    workers->run(static_cast<std::size_t>((area.height + rows - 1) / rows), run);
    return area;
}

}  // namespace zenvi::platform
