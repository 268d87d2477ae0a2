// Outside text made safe to show inside one log line.
#include "platform/log_text.h"

#include <cstdio>

#include "platform/utf8.h"

namespace zenvi::platform {
namespace {

// Walks the text one decoded step at a time and appends each step either unchanged or in an
// escaped form, so the result stays on one line between its quotes.
std::string hexEscape(const char* format, unsigned value) {
    char buffer[16];  // room for any unsigned, so no format can cut it short
    std::snprintf(buffer, sizeof buffer, format, value);
    return buffer;
}

std::string escapedControl(char32_t codePoint) {
    switch (codePoint) {
        case U'\n': return "\\n";
        case U'\t': return "\\t";
        case U'\r': return "\\r";
        default:
            return codePoint < 0x80 ? hexEscape("\\x%02x", codePoint) : hexEscape("\\u%04x", codePoint);
    }
}

}  // namespace

std::string quotedForLog(std::string_view text) {
    std::string out = "\"";
    for (std::size_t at = 0; at < text.size();) {
        const Utf8Step step = decodeUtf8(text, at);
        if (!step.valid) {
            // Without the cast, a signed char holding 0xff would widen to 0xffffffff and print
            // eight digits.
            out += hexEscape("\\x%02x", static_cast<unsigned char>(text[at]));
        } else if (isControl(step.codePoint) || isBidiFormat(step.codePoint)) {
            out += escapedControl(step.codePoint);
        } else if (step.codePoint == U'"' || step.codePoint == U'\\') {
            out += '\\';
            out += static_cast<char>(step.codePoint);
        } else {
            out += text.substr(at, step.length);
        }
        // Relies on a length of 1 for an invalid byte, as only that byte was written above.
        at += step.length;
    }
    return out + "\"";
}

}  // namespace zenvi::platform
