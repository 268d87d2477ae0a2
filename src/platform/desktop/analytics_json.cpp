// The JSON line that records one analytics event.
#include "platform/desktop/analytics_json.h"

#include <cstdio>

#include "platform/utf8.h"

namespace zenvi::platform::desktop {
namespace {

std::string escapedControl(char32_t codePoint) {
    switch (codePoint) {
        case U'\b': return "\\b";
        case U'\f': return "\\f";
        case U'\n': return "\\n";
        case U'\r': return "\\r";
        case U'\t': return "\\t";
        default: {
            char buffer[8];
            std::snprintf(buffer, sizeof buffer, "\\u%04x", static_cast<unsigned>(codePoint));
            return buffer;
        }
    }
}

}  // namespace

std::string jsonString(std::string_view text) {
    std::string out = "\"";
    for (std::size_t at = 0; at < text.size();) {
        const Utf8Step step = decodeUtf8(text, at);
        if (!step.valid) {
            out += "\\ufffd";
        } else if (step.codePoint < 0x20) {
            out += escapedControl(step.codePoint);
        } else if (step.codePoint == U'"' || step.codePoint == U'\\') {
            out += '\\';
            out += static_cast<char>(step.codePoint);
        } else {
            out += text.substr(at, step.length);
        }
        // The loop relies on a length of at least 1 even for an invalid step; with 0 it would
        // never end.
        at += step.length;
    }
    return out + "\"";
}

std::string utcTimestamp(std::chrono::system_clock::time_point time) {
    using namespace std::chrono;
    // floor rounds towards the past, so the time of day is never negative: one millisecond before
    // 1970 gives 1969-12-31 and 23:59:59.999.
    const auto day = floor<days>(time);
    const year_month_day date{day};
    const hh_mm_ss clock{floor<milliseconds>(time - day)};
    char buffer[32];
    std::snprintf(buffer, sizeof buffer, "%04d-%02u-%02uT%02d:%02d:%02d.%03dZ", static_cast<int>(date.year()),
                  static_cast<unsigned>(date.month()), static_cast<unsigned>(date.day()),
                  static_cast<int>(clock.hours().count()), static_cast<int>(clock.minutes().count()),
                  static_cast<int>(clock.seconds().count()), static_cast<int>(clock.subseconds().count()));
    return buffer;
}

std::string analyticsEventLine(std::chrono::system_clock::time_point time, std::string_view event,
                               std::span<const AnalyticsParameter> parameters) {
    std::string line = "{\"time\":" + jsonString(utcTimestamp(time)) + ",\"event\":" + jsonString(event) +
                       ",\"parameters\":{";
    // Names aren't compared, so a repeated one is written twice; with no parameters the object is
    // left as {}.
    for (std::size_t i = 0; i < parameters.size(); ++i) {
        if (i > 0) line += ',';
        line += jsonString(parameters[i].name) + ':' + jsonString(parameters[i].value);
    }
    return line + "}}";
}

}  // namespace zenvi::platform::desktop
