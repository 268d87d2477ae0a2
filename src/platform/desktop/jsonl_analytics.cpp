// Analytics on the desktop: events appended as JSON lines to a local file.
#include "platform/desktop/jsonl_analytics.h"

#include <cassert>
#include <system_error>
#include <utility>

#include "platform/desktop/analytics_json.h"
#include "platform/desktop/append_file.h"

namespace zenvi::platform::desktop {

// Events become JSON lines that wait in a queue until collection is enabled, and from then on go
// straight to the open file. One mutex guards the queue, the descriptor and the flags, since
// events and checks may come from different threads. A failed open or write marks the log broken,
// and later events are dropped. Dependency checks run on threads of their own, which the
// destructor joins, and complete through the main-thread queue given beforehand.
JsonLinesAnalytics::JsonLinesAnalytics(std::filesystem::path file, Log& log, bool collectionAllowed, Clock now)
    : file_(std::move(file)), log_(log), collectionAllowed_(collectionAllowed), now_(std::move(now)) {}

JsonLinesAnalytics::~JsonLinesAnalytics() {
    // A continuation on a check's thread may start another check, so join in rounds until none is left.
    for (;;) {
        std::vector<std::jthread> running;
        {
            std::lock_guard lock(mutex_);
            // Taking the threads out lets join run without the mutex. A failing check needs that
            // mutex to set checkFailed_, so joining under it would deadlock.
            running.swap(checks_);
        }
        if (running.empty()) return;
        for (std::jthread& check : running) check.join();
    }
}

void JsonLinesAnalytics::attachMainThread(MainThreadQueue& mainThread) {
    std::lock_guard lock(mutex_);
    mainThread_ = &mainThread;
}

PendingDependencyCheck JsonLinesAnalytics::checkAndFixDependencies() {
    std::lock_guard lock(mutex_);
    assert(mainThread_ && "the engine attaches the main-thread queue before any check");
    const DependencyCheckPromise check(*mainThread_);
    if (!collectionAllowed_) {
        check.complete(DependencyStatus::Available);
        return check.pending();
    }
    try {
        // The new thread may run before this call returns. If its check fails, it waits at the
        // mutex until the caller's lock is released.
        checks_.emplace_back([this, check] {
            const AppendCheck result = checkAppendable(file_);
            if (result.status != DependencyStatus::Available) {
                log_.info("Analytics: " + result.reason);
                std::lock_guard failedLock(mutex_);
                // Set before the promise completes, so whoever hears of the failure and then
                // enables collection finds the flag already there.
                checkFailed_ = true;
            }
            check.complete(result.status);
        });
    } catch (const std::system_error& error) {
        // No thread to spare: the check has failed, which the caller hears like any other outcome.
        log_.info(std::string("Analytics: cannot start the check: ") + error.what());
        // This function already holds the mutex, which is not recursive, so the flag is set
        // without locking again.
        checkFailed_ = true;
        check.complete(DependencyStatus::Failed);
    }
    return check.pending();
}

void JsonLinesAnalytics::enableCollection() {
    std::optional<std::string> failure;
    bool alreadyReported = false;
    {
        std::lock_guard lock(mutex_);
        if (!collectionAllowed_ || enabled_) return;
        // Set before the open is tried, so a failed open is not retried by a second call.
        enabled_ = true;
        failure = openAndWriteWaiting();
        alreadyReported = checkFailed_;
    }
    if (!failure) return;
    // A failed check has had its error line from the game already; the same fault is not reported twice.
    if (alreadyReported) {
        log_.info(*failure);
    } else {
        log_.error(*failure);
    }
}

void JsonLinesAnalytics::logEvent(std::string_view name, std::vector<AnalyticsParameter> parameters) {
    if (!collectionAllowed_) return;
    // Built before locking, which keeps the lock short; events from two threads may therefore land
    // in another order than their clock readings.
    std::string line = analyticsEventLine(now_(), name, parameters) + '\n';
    std::optional<std::string> failure;
    {
        std::lock_guard lock(mutex_);
        if (broken_) return;
        if (!enabled_) {
            waiting_.push_back(std::move(line));
            // With 256 lines waiting, the new one makes 257 and the oldest goes.
            if (waiting_.size() > kMaxWaitingEvents) waiting_.pop_front();
            return;
        }
        failure = write(line);
    }
    if (failure) log_.error(*failure);
}

std::optional<std::string> JsonLinesAnalytics::openAndWriteWaiting() {
    std::string reason;
    out_ = openForAppending(file_, &reason);
    std::deque<std::string> waiting;
    // Emptied before the result of the open is looked at, so a failed open leaves no lines held.
    waiting.swap(waiting_);
    if (!out_) {
        broken_ = true;
        return "Analytics events are not kept: " + reason;
    }
    // The first failure ends the loop and the lines after it are lost, because write has closed
    // the descriptor.
    for (const std::string& line : waiting)
        if (auto failure = write(line)) return failure;
    return std::nullopt;
}

std::optional<std::string> JsonLinesAnalytics::write(const std::string& line) {
    std::string reason;
    if (writeAll(out_, line, &reason)) return std::nullopt;
    broken_ = true;
    out_.reset();
    return "Analytics stopped writing events to " + file_.string() + ": " + reason;
}

}  // namespace zenvi::platform::desktop
