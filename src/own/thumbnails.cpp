// Thumbnails of the player's picture files, made on worker threads and collected on the main thread.
#include "own/thumbnails.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <set>

namespace zenvi::own {

struct ThumbnailMaker::Shared {
    std::mutex mutex;
    int batch = 0;
    std::set<std::filesystem::path> asked;  // this batch's files
    int pending = 0;                         // this batch's files not yet finished
    std::vector<Thumbnail> finished;
};

namespace {

// The average of the source pixels under one target pixel, the target's edges in source pixels.
platform::Pixel averageOver(const RgbaPicture& picture, int x0, int x1, int y0, int y1) {
    std::uint64_t sum[4] = {0, 0, 0, 0};
    for (int y = y0; y < y1; ++y) {
        const std::uint8_t* row = picture.pixels.data() + (static_cast<std::size_t>(y) * picture.width + x0) * 4;
        for (int x = x0; x < x1; ++x, row += 4)
            for (int c = 0; c < 4; ++c) sum[c] += row[c];
    }
    const std::uint64_t count = static_cast<std::uint64_t>(x1 - x0) * static_cast<std::uint64_t>(y1 - y0);
    const auto channel = [&](int c) { return static_cast<std::uint8_t>((sum[c] + count / 2) / count); };
    return {channel(0), channel(1), channel(2), channel(3)};
}

}  // namespace

platform::Texture thumbnailOf(const RgbaPicture& picture, int size) {
    const std::size_t expected = static_cast<std::size_t>(std::max(picture.width, 0)) *
                                 static_cast<std::size_t>(std::max(picture.height, 0)) * 4;
    if (picture.width <= 0 || picture.height <= 0 || size <= 0 || picture.pixels.size() != expected) return {};
    const float scale = std::min(1.0f, static_cast<float>(size) / static_cast<float>(std::max(picture.width, picture.height)));
    const int width = std::max(1, static_cast<int>(std::lround(static_cast<float>(picture.width) * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(static_cast<float>(picture.height) * scale)));
    platform::Texture texture(width, height);
    // Whole source pixels per target pixel: a thumbnail needs no finer edges than that.
    const auto edge = [](int i, int source, int target) {
        return static_cast<int>(static_cast<long long>(i) * source / target);
    };
    for (int ty = 0; ty < height; ++ty) {
        const int y0 = edge(ty, picture.height, height);
        const int y1 = std::max(y0 + 1, edge(ty + 1, picture.height, height));
        for (int tx = 0; tx < width; ++tx) {
            const int x0 = edge(tx, picture.width, width);
            const int x1 = std::max(x0 + 1, edge(tx + 1, picture.width, width));
            texture.set(tx, height - 1 - ty, averageOver(picture, x0, x1, y0, y1));
        }
    }
    texture.markChanged();
    return texture;
}

ThumbnailMaker::ThumbnailMaker(Decoder decode, int size, int threads)
    : shared_(std::make_shared<Shared>()), decode_(std::move(decode)), size_(size),
      pool_(threads, platform::WorkerPool::Priority::Background) {}

ThumbnailMaker::~ThumbnailMaker() = default;

void ThumbnailMaker::request(const std::filesystem::path& file) {
    int batch = 0;
    {
        std::lock_guard lock(shared_->mutex);
        if (!shared_->asked.insert(file).second) return;
        ++shared_->pending;
        batch = shared_->batch;
    }
    // The job holds the shared state and its own decoder, not the maker.
    jobs_.push_back(pool_.submit([shared = shared_, decode = decode_, size = size_, file, batch] {
        {
            std::lock_guard lock(shared->mutex);
            if (shared->batch != batch) return;
        }
        Thumbnail made{file, nullptr, {}};
        DecodeResult decoded = decode(file);
        if (decoded.picture) {
            made.texture = std::make_shared<const platform::Texture>(thumbnailOf(*decoded.picture, size));
        } else {
            made.problem = decoded.error;
        }
        std::lock_guard lock(shared->mutex);
        if (shared->batch != batch) return;
        --shared->pending;
        shared->finished.push_back(std::move(made));
    }));
}

void ThumbnailMaker::clear() {
    std::lock_guard lock(shared_->mutex);
    ++shared_->batch;
    shared_->asked.clear();
    shared_->pending = 0;
    shared_->finished.clear();
    jobs_.clear();
}

std::vector<Thumbnail> ThumbnailMaker::takeFinished() {
    // Without threads the thumbnails are made as they are taken, so a headless run sees them at once.
    if (pool_.threadCount() == 0) waitAll();
    std::lock_guard lock(shared_->mutex);
    std::vector<Thumbnail> taken;
    taken.swap(shared_->finished);
    return taken;
}

bool ThumbnailMaker::busy() const {
    std::lock_guard lock(shared_->mutex);
    return shared_->pending > 0 || !shared_->finished.empty();
}

void ThumbnailMaker::waitAll() {
    const std::vector<platform::WorkerPool::JobRef> jobs = jobs_;
    for (const auto& job : jobs) pool_.wait(job);
}

}  // namespace zenvi::own
