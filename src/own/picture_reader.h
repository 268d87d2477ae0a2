// A picture file read for the crop screen away from the frame: decoded, and the crop screen's copies of it made,
// on a thread of its own, then taken on the main thread once it is ready.
#pragma once

#include <filesystem>
#include <memory>
#include <optional>

#include "own/check_copy.h"
#include "own/picture_offer.h"
#include "platform/worker_pool.h"

namespace zenvi::own {

struct ReadPicture {
    std::filesystem::path file;
    DecodeResult decoded;
    std::shared_ptr<const CheckCopy> checkCopy;  // with the crop screen's view; none when the file gave no picture
};

// Decodes the file and, for a picture, makes the crop screen's copy and view; on the calling thread.
ReadPicture readForCrop(const PictureDecoder& decode, const std::filesystem::path& file);

class PictureReader {
  public:
    // `threads` may be 0: then a file is read when it is taken.
    PictureReader(PictureDecoder decode, int threads);

    // Starts reading the file; one read earlier and not yet taken is forgotten.
    void read(const std::filesystem::path& file);
    // The read, once it is finished (at once without threads); nothing while it runs or when none was asked.
    std::optional<ReadPicture> take();
    // A read was asked for and not yet taken.
    bool busy() const { return job_ != nullptr; }
    bool hasThreads() const { return pool_->threadCount() > 0; }

  private:
    PictureDecoder decode_;
    std::shared_ptr<ReadPicture> result_;
    platform::WorkerPool::JobRef job_;
    std::unique_ptr<platform::WorkerPool> pool_;  // last: a read under way finishes before the rest goes
};

}  // namespace zenvi::own
