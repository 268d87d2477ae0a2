// Makes the save's write-ahead log durable on a thread of its own, so that a write never waits for the disk.
#pragma once

#include <condition_variable>
#include <filesystem>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace zenvi::platform::sqlite {

// A commit reaches the operating system before the store's set returns (so a killed game loses nothing);
// the flusher then pushes the log to the disk a moment later, which is what keeps it through a power cut.
// Requests that come while a flush runs are served by one more flush. The last request is served before
// the flusher goes.
class LogFlusher {
public:
    // Pushes the file to the disk; gives an error text, empty when it went well or there was no file.
    using Flush = std::function<std::string(const std::filesystem::path&)>;

    explicit LogFlusher(std::filesystem::path log, Flush flush = flushToDisk);
    ~LogFlusher();
    LogFlusher(const LogFlusher&) = delete;
    LogFlusher& operator=(const LogFlusher&) = delete;

    // Something was committed: flush soon.
    void request();
    // The first error since the last call, or empty; for the owner's thread to report.
    std::string takeError();

    // fdatasync of the file through a descriptor of its own; a missing file has nothing to flush.
    static std::string flushToDisk(const std::filesystem::path& file);

private:
    void run();

    const std::filesystem::path log_;
    const Flush flush_;
    std::mutex mutex_;
    std::condition_variable wake_;
    bool pending_ = false;
    bool stopping_ = false;
    std::string error_;
    std::thread thread_;  // last: it starts once everything it touches exists
};

}  // namespace zenvi::platform::sqlite
