// Reading a picture file for the crop screen on a thread of its own.
#include "own/picture_reader.h"

#include <utility>

#include "own/crop_copies.h"

namespace zenvi::own {

// Decodes a file and makes its crop copies in one pool job: read() submits it, and take() hands
// the finished result over once.
ReadPicture readForCrop(const PictureDecoder& decode, const std::filesystem::path& file) {
    ReadPicture read{file, decode ? decode(file) : DecodeResult{}, nullptr};
    if (read.decoded.picture) read.checkCopy = std::make_shared<const CheckCopy>(cropCopiesOf(*read.decoded.picture));
    return read;
}

PictureReader::PictureReader(PictureDecoder decode, int threads)
    : decode_(std::move(decode)), pool_(std::make_unique<platform::WorkerPool>(threads)) {}

void PictureReader::read(const std::filesystem::path& file) {
    // A fresh object for each read: an earlier job still running writes into the one it captured,
    // not into this.
    result_ = std::make_shared<ReadPicture>();
    job_ = pool_->submit([result = result_, decode = decode_, file] { *result = readForCrop(decode, file); });
}

std::optional<ReadPicture> PictureReader::take() {
    if (job_ == nullptr) return std::nullopt;
    // Without threads the done check is skipped, because the file is read only when the wait below
    // is reached.
    if (hasThreads() && !pool_->done(job_)) return std::nullopt;
    pool_->wait(job_);
    job_.reset();
    return std::move(*std::exchange(result_, nullptr));
}

}  // namespace zenvi::own
