// The save log's flusher: every request is served by a flush that starts after it, and failures are told.
#include <gtest/gtest.h>

#include <condition_variable>
#include <fstream>
#include <mutex>
#include <string>
#include <thread>

#include "platform/sqlite/log_flusher.h"
#include "temp_dir.h"

namespace zenvi::platform::sqlite {
namespace {

namespace fs = std::filesystem;

// A flush that counts its calls and can be held at its start until released.
struct HeldFlush {
    std::mutex mutex;
    std::condition_variable changed;
    int started = 0;
    bool held = true;
    std::string error;

    LogFlusher::Flush function() {
        return [this](const fs::path&) {
            std::unique_lock lock(mutex);
            ++started;
            changed.notify_all();
            changed.wait(lock, [this] { return !held; });
            return error;
        };
    }
    void waitForStart(int count) {
        std::unique_lock lock(mutex);
        changed.wait(lock, [&] { return started >= count; });
    }
    void release() {
        const std::lock_guard lock(mutex);
        held = false;
        changed.notify_all();
    }
};

TEST(LogFlusher, RequestsDuringAFlushAreServedByOneMoreBeforeItGoes) {
    HeldFlush flush;
    {
        LogFlusher flusher("save.db-wal", flush.function());
        flusher.request();
        flush.waitForStart(1);
        for (int i = 0; i < 5; ++i) flusher.request();  // the log has grown since that flush began
        flush.release();
    }
    EXPECT_EQ(flush.started, 2);
}

TEST(LogFlusher, NothingRequestedNothingFlushed) {
    HeldFlush flush;
    flush.release();
    { LogFlusher flusher("save.db-wal", flush.function()); }
    EXPECT_EQ(flush.started, 0);
}

TEST(LogFlusher, AFailedFlushIsToldOnce) {
    HeldFlush flush;
    flush.error = "Input/output error";
    flush.release();
    LogFlusher flusher("save.db-wal", flush.function());
    flusher.request();
    flush.waitForStart(1);
    // The error is recorded once the flush has returned; wait for it without a clock.
    std::string told;
    while ((told = flusher.takeError()).empty()) std::this_thread::yield();
    EXPECT_EQ(told, "Input/output error");
    EXPECT_EQ(flusher.takeError(), "");
}

TEST(LogFlusher, FlushesARealFileAndFindsNothingToDoWithoutOne) {
    const ::zenvi::testing::TempDir dir;
    const fs::path log = dir.path() / "save.db-wal";
    EXPECT_EQ(LogFlusher::flushToDisk(log), "") << "no log yet: nothing to flush";
    std::ofstream(log) << "frames";
    EXPECT_EQ(LogFlusher::flushToDisk(log), "");
    EXPECT_NE(LogFlusher::flushToDisk(dir.path() / std::string(5000, 'x')), "") << "a name too long is an error";
}

}  // namespace
}  // namespace zenvi::platform::sqlite
