// Analytics in the browser: events as console lines.
#include "platform/web/web_analytics.h"

#include <emscripten.h>

#include <cassert>
#include <utility>

namespace zenvi::platform::web {
namespace {

// JSON.stringify escapes each text exactly as JSON wants it; the object is put together by hand so that
// the parameters keep their order even when a name looks like a number.
EM_JS(void, zenvi_analytics_console, (const char* event, const char* const* names, const char* const* values,
                                      int count), {
    const parts = [];
    for (let i = 0; i < count; ++i) {
        // Pointers are 32 bits wide here, so shifting the array's address by 2 turns it into an
        // index of HEAPU32: address 1000 is element 250, and the i-th pointer lies i elements
        // further on.
        const name = UTF8ToString(HEAPU32[(names >> 2) + i]);
        const value = UTF8ToString(HEAPU32[(values >> 2) + i]);
        parts.push(JSON.stringify(name) + ":" + JSON.stringify(value));
    }
    console.log("analytics {\"event\":" + JSON.stringify(UTF8ToString(event)) + ",\"parameters\":{" +
                parts.join(",") + "}}");
});

// The two arrays only borrow the parameters' characters, which works because the console call
// finishes before this function returns. The event name is copied, since a string_view need not
// end in a null.
void writeToConsole(std::string_view name, const std::vector<AnalyticsParameter>& parameters) {
    const std::string event(name);
    std::vector<const char*> names, values;
    names.reserve(parameters.size());
    values.reserve(parameters.size());
    for (const AnalyticsParameter& parameter : parameters) {
        names.push_back(parameter.name.c_str());
        values.push_back(parameter.value.c_str());
    }
    zenvi_analytics_console(event.c_str(), names.data(), values.data(), static_cast<int>(parameters.size()));
}

}  // namespace

ConsoleAnalytics::ConsoleAnalytics(Log& log, bool collectionAllowed)
    : log_(log), collectionAllowed_(collectionAllowed) {}

void ConsoleAnalytics::attachMainThread(MainThreadQueue& mainThread) { mainThread_ = &mainThread; }

PendingDependencyCheck ConsoleAnalytics::checkAndFixDependencies() {
    // attachMainThread must have been called before this, as the queue is dereferenced on the next
    // line.
    assert(mainThread_ && "the engine attaches the main-thread queue before any check");
    const DependencyCheckPromise check(*mainThread_);
    // The lambda keeps its own copy of the promise, so it can still complete after this method has
    // returned the pending side.
    mainThread_->post([check] { check.complete(DependencyStatus::Available); });
    return check.pending();
}

void ConsoleAnalytics::enableCollection() {
    // A second call does nothing, so the waiting events are not written twice.
    if (!collectionAllowed_ || enabled_) return;
    enabled_ = true;
    log_.info("Analytics: events go to the browser's console");
    // The exchange empties the member and hands the old events to the loop, which keeps them alive
    // until it ends.
    for (const Event& event : std::exchange(waiting_, {})) writeToConsole(event.name, event.parameters);
}

void ConsoleAnalytics::logEvent(std::string_view name, std::vector<AnalyticsParameter> parameters) {
    if (!collectionAllowed_) return;
    if (enabled_) return writeToConsole(name, parameters);
    waiting_.push_back({std::string(name), std::move(parameters)});
    // Pushing comes before trimming: with 256 events waiting, the 257th goes in and the oldest
    // drops out.
    if (waiting_.size() > kMaxWaitingEvents) waiting_.pop_front();
}

}  // namespace zenvi::platform::web
