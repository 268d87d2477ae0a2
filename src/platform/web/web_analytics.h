// Analytics in the browser: each event as one line of the page's console, when the player allows it.
#pragma once

#include <cstddef>
#include <deque>
#include <string>
#include <string_view>
#include <vector>

#include "platform/log.h"
#include "platform/services.h"

namespace zenvi::platform::web {

// Writes `analytics {"event":"Pack","parameters":{"level_name":"Levels1"}}` to the console per event,
// parameters in their order. Events logged before collection is enabled wait (the newest
// kMaxWaitingEvents of them) and are written, in order, when it is. When collection is not allowed,
// nothing is ever written.
class ConsoleAnalytics final : public Analytics {
  public:
    static constexpr std::size_t kMaxWaitingEvents = 256;

    ConsoleAnalytics(Log& log, bool collectionAllowed);

    void attachMainThread(MainThreadQueue& mainThread) override;
    // The console needs nothing: completes Available through the main-thread queue, never at once.
    PendingDependencyCheck checkAndFixDependencies() override;
    // Writes the waiting events; later ones are written as they come.
    void enableCollection() override;
    void logEvent(std::string_view name, std::vector<AnalyticsParameter> parameters) override;
    std::string levelNameParameter() const override { return "level_name"; }
    std::string displayName() const override { return "Analytics"; }

  private:
    struct Event {
        std::string name;
        std::vector<AnalyticsParameter> parameters;
    };

    Log& log_;
    const bool collectionAllowed_;
    MainThreadQueue* mainThread_ = nullptr;
    bool enabled_ = false;
    std::deque<Event> waiting_;
};

}  // namespace zenvi::platform::web
