// Thumbnails of the player's picture files, made on worker threads and collected on the main thread.
#include "own/thumbnails.h"

#include <algorithm>
#include <cmath>
#include <mutex>
#include <set>

#include "own/picture_texture.h"

namespace zenvi::own {

// Thumbnails travel from request through a pool job into the finished list, which takeFinished
// empties. This state is shared by the maker and its jobs, and its mutex guards all the fields. A
// job remembers the batch number it was queued under; clear raises the number, so jobs of an older
// batch leave the counts and results alone.
struct ThumbnailMaker::Shared {
    std::mutex mutex;
    int batch = 0;
    std::set<std::filesystem::path> asked;  // this batch's files
    int pending = 0;                         // this batch's files not yet finished
    std::vector<Thumbnail> finished;
};


platform::Texture thumbnailOf(const RgbaPicture& picture, int size) {
    // Negative sides become 0 before the cast, which would otherwise turn them into huge numbers.
    const std::size_t expected = static_cast<std::size_t>(std::max(picture.width, 0)) *
                                 static_cast<std::size_t>(std::max(picture.height, 0)) * 4;
    if (picture.width <= 0 || picture.height <= 0 || size <= 0 || picture.pixels.size() != expected) return {};
    // The longer side decides: 400×300 with size 100 has scale 0.25 and gives 100×75.
    const float scale = std::min(1.0f, static_cast<float>(size) / static_cast<float>(std::max(picture.width, picture.height)));
    const int width = std::max(1, static_cast<int>(std::lround(static_cast<float>(picture.width) * scale)));
    const int height = std::max(1, static_cast<int>(std::lround(static_cast<float>(picture.height) * scale)));
    platform::Texture texture = boxShrunk(picture, width, height);
    texture.markChanged();
    return texture;
}

ThumbnailMaker::ThumbnailMaker(Decoder decode, int size, int threads)
    : shared_(std::make_shared<Shared>()), decode_(std::move(decode)), size_(size),
      pool_(threads, platform::WorkerPool::Priority::Background) {}

ThumbnailMaker::~ThumbnailMaker() = default;

// Call this, clear and waitAll from one thread: the job list is changed and read here outside the
// mutex.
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
            // Skips the decoding altogether when the batch has been left behind.
            if (shared->batch != batch) return;
        }
        Thumbnail made{file, nullptr, {}};
        // Decoding and scaling run without the lock, so other jobs and the main thread are not
        // held up.
        DecodeResult decoded = decode(file);
        if (decoded.picture) {
            made.texture = std::make_shared<const platform::Texture>(thumbnailOf(*decoded.picture, size));
        } else {
            made.problem = decoded.error;
        }
        std::lock_guard lock(shared->mutex);
        // The batch may have changed during decoding. The result is then dropped, and pending is
        // left alone because clear has already reset it and it now counts other files.
        if (shared->batch != batch) return;
        --shared->pending;
        shared->finished.push_back(std::move(made));
    }));
}

void ThumbnailMaker::clear() {
    std::lock_guard lock(shared_->mutex);
    // The new number is what makes queued and running jobs stale; it changes under the same lock
    // as the counts, so no job sees one without the other.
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

// The mutex must not be held while waiting, since a job needs it to deliver its result.
void ThumbnailMaker::waitAll() {
    const std::vector<platform::WorkerPool::JobRef> jobs = jobs_;
    for (const auto& job : jobs) pool_.wait(job);
}

}  // namespace zenvi::own
