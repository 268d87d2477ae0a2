// The JSON line that records one analytics event.
#pragma once

#include <chrono>
#include <span>
#include <string>
#include <string_view>

#include "platform/services.h"

namespace zenvi::platform::desktop {

// The text as a JSON string, quotes included: quotes, backslashes and controls escaped, UTF-8 passed
// through, and a byte that is not UTF-8 replaced by U+FFFD so the line stays valid JSON.
std::string jsonString(std::string_view text);

// UTC time with milliseconds, e.g. "2026-12-23T04:05:06.789Z".
std::string utcTimestamp(std::chrono::system_clock::time_point time);

// {"time":"…","event":"Pack","parameters":{"level_name":"Levels3"}} with no line break; parameters keep
// their order.
std::string analyticsEventLine(std::chrono::system_clock::time_point time, std::string_view event,
                               std::span<const AnalyticsParameter> parameters);

}  // namespace zenvi::platform::desktop
