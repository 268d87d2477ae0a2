// Small pictures of picture files for the picture browser, decoded and scaled on worker threads.
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "own/picture_decode.h"
#include "platform/texture.h"
#include "platform/worker_pool.h"

namespace zenvi::own {

// The picture scaled down (by area averaging, never up) to fit a square of `size` pixels, as a texture
// (rows from the bottom, as every texture). An empty picture gives an empty texture.
platform::Texture thumbnailOf(const RgbaPicture& picture, int size);

// One finished thumbnail: the texture, or why the file gave none (one Russian sentence).
struct Thumbnail {
    std::filesystem::path file;
    std::shared_ptr<const platform::Texture> texture;
    std::string problem;
};

// Makes thumbnails in the background. Requests come in batches (the page shown): clear() starts a new one,
// and jobs of an old batch that have not begun are skipped, so paging on never waits for pages left behind.
class ThumbnailMaker {
public:
    using Decoder = std::function<DecodeResult(const std::filesystem::path&)>;

    // `threads` may be 0: then each thumbnail is made when takeFinished() or waitAll() comes to it.
    ThumbnailMaker(Decoder decode, int size, int threads = 2);
    // Jobs not yet begun are dropped, running ones finish.
    ~ThumbnailMaker();
    ThumbnailMaker(const ThumbnailMaker&) = delete;
    ThumbnailMaker& operator=(const ThumbnailMaker&) = delete;

    // Queues the file for the current batch; a file asked for already in this batch is not queued again.
    void request(const std::filesystem::path& file);
    // Starts a new batch.
    void clear();
    // The thumbnails of the current batch finished since the last call.
    std::vector<Thumbnail> takeFinished();
    // Some thumbnail of the current batch is queued, being made or finished and not yet taken.
    bool busy() const;
    // Makes everything queued; for tests and headless runs that need the page complete.
    void waitAll();

private:
    struct Shared;
    std::shared_ptr<Shared> shared_;
    Decoder decode_;
    int size_;
    std::vector<platform::WorkerPool::JobRef> jobs_;
    platform::WorkerPool pool_;  // last: its threads stop before what they use goes
};

}  // namespace zenvi::own
