// Analytics on the desktop: events appended as JSON lines to a local file, when the player allows it.
#pragma once

#include <chrono>
#include <cstddef>
#include <deque>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/desktop/unique_fd.h"
#include "platform/log.h"
#include "platform/services.h"

namespace zenvi::platform::desktop {

// Writes one JSON line per event to a file, flushed at once. Events logged before collection is enabled
// wait (the newest kMaxWaitingEvents of them) and are written, in order, when it is. When collection is
// not allowed, nothing is ever written and the file is never created. Safe to call from any thread.
class JsonLinesAnalytics final : public Analytics {
public:
    using Clock = std::function<std::chrono::system_clock::time_point()>;
    static constexpr std::size_t kMaxWaitingEvents = 256;

    JsonLinesAnalytics(std::filesystem::path file, Log& log, bool collectionAllowed,
                       Clock now = [] { return std::chrono::system_clock::now(); });
    // Waits for the checks still running.
    ~JsonLinesAnalytics() override;
    JsonLinesAnalytics(const JsonLinesAnalytics&) = delete;
    JsonLinesAnalytics& operator=(const JsonLinesAnalytics&) = delete;

    void attachMainThread(MainThreadQueue& mainThread) override;
    // Checks on a thread of its own that the file can be appended to (making its folder), and completes
    // with Available, PermissionDenied, Missing or Failed. Without collection it is Available at once.
    PendingDependencyCheck checkAndFixDependencies() override;
    // Opens the file and writes the waiting events; a failure is no event after it and one error line, or
    // an info line when a check has failed already (the game reports that failure itself).
    void enableCollection() override;
    void logEvent(std::string_view name, std::vector<AnalyticsParameter> parameters) override;
    std::string levelNameParameter() const override { return "level_name"; }
    std::string displayName() const override { return "Analytics"; }

private:
    // Both return the error line to log (outside the lock), or nothing.
    std::optional<std::string> openAndWriteWaiting();
    std::optional<std::string> write(const std::string& line);

    const std::filesystem::path file_;
    Log& log_;
    const bool collectionAllowed_;
    const Clock now_;

    std::mutex mutex_;
    MainThreadQueue* mainThread_ = nullptr;
    bool enabled_ = false;
    bool broken_ = false;  // a write failed: quiet from then on
    bool checkFailed_ = false;
    UniqueFd out_;
    std::deque<std::string> waiting_;
    std::vector<std::jthread> checks_;  // last, so that no running check outlives what it could touch
};

}  // namespace zenvi::platform::desktop
