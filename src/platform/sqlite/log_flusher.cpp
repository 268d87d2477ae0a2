// The save log's flusher thread.
#include "platform/sqlite/log_flusher.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <utility>

namespace zenvi::platform::sqlite {

// A single thread sleeps until a request or the stop flag wakes it, then runs the flush with the
// mutex released, so request() and takeError() do not wait for the disk. The flags and the error
// text are shared under that mutex.
LogFlusher::LogFlusher(std::filesystem::path log, Flush flush)
    : log_(std::move(log)), flush_(std::move(flush)), thread_([this] { run(); }) {}

LogFlusher::~LogFlusher() {
    {
        const std::lock_guard lock(mutex_);
        stopping_ = true;
    }
    wake_.notify_one();
    thread_.join();
}

void LogFlusher::request() {
    {
        const std::lock_guard lock(mutex_);
        pending_ = true;
    }
    wake_.notify_one();
}

std::string LogFlusher::takeError() {
    const std::lock_guard lock(mutex_);
    return std::exchange(error_, {});
}

void LogFlusher::run() {
    std::unique_lock lock(mutex_);
    for (;;) {
        wake_.wait(lock, [this] { return pending_ || stopping_; });
        // Tests pending rather than stopping, so a request still open at destruction gets its
        // flush before a later pass returns.
        if (!pending_) return;
        // Cleared before the flush, so a request arriving during it sets the flag again and brings
        // another pass.
        pending_ = false;
        lock.unlock();
        std::string error = flush_(log_);
        lock.lock();
        if (!error.empty() && error_.empty()) error_ = std::move(error);
    }
}

std::string LogFlusher::flushToDisk(const std::filesystem::path& file) {
    // Any descriptor of a file flushes all of its written pages, a read-only one included.
    const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
    if (fd < 0) return errno == ENOENT ? std::string() : std::strerror(errno);
    const int failed = ::fdatasync(fd);
    // Saved before close, which may overwrite errno.
    const int error = errno;
    ::close(fd);
    return failed != 0 ? std::strerror(error) : std::string();
}

}  // namespace zenvi::platform::sqlite
