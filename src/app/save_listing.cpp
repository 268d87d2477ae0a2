// Escaping saved keys for the listing, and the listing itself.
#include "app/save_listing.h"

#include <cstdio>
#include <variant>

#include "platform/utf8.h"

namespace zenvi::app {
namespace {

void appendHexBytes(std::string& out, std::string_view bytes) {
    for (const char c : bytes) {
        char buffer[8];
        // The cast to unsigned char comes first because plain char may be signed: byte 0xe9 would
        // otherwise widen to ffffffe9 instead of printing as "\xe9".
        std::snprintf(buffer, sizeof buffer, "\\x%02x", static_cast<unsigned>(static_cast<unsigned char>(c)));
        out += buffer;
    }
}

}  // namespace

std::string escapedKey(std::string_view key) {
    std::string out;
    for (std::size_t at = 0; at < key.size();) {
        const platform::Utf8Step step = platform::decodeUtf8(key, at);
        // An invalid byte is taken alone, so decoding resumes at the very next byte and valid text
        // after it is kept.
        const std::string_view bytes = key.substr(at, step.valid ? step.length : 1);
        at += bytes.size();
        if (!step.valid || platform::isBidiFormat(step.codePoint)) {
            appendHexBytes(out, bytes);
        } else if (step.codePoint == U'\\') {
            // Doubling the backslash keeps the escapes unambiguous: a key holding a backslash and
            // an "n" prints as "\\n", a real line break as "\n".
            out += "\\\\";
        } else if (step.codePoint == U'\t') {
            out += "\\t";
        } else if (step.codePoint == U'\n') {
            out += "\\n";
        } else if (step.codePoint == U'\r') {
            // The named escapes must be tried before the general control check, which would print
            // a tab as "\x09".
            out += "\\r";
        } else if (platform::isControl(step.codePoint)) {
            appendHexBytes(out, bytes);
        } else {
            out += bytes;
        }
    }
    return out;
}

std::string saveListing(const platform::SavedState& store) {
    std::string out;
    for (const auto& entry : store.entries()) {
        char value[64];
        if (const auto* i = std::get_if<std::int32_t>(&entry.value)) {
            std::snprintf(value, sizeof value, "int\t%d", *i);
        } else {
            // std::get throws if the entry holds neither type, so a new value type needs its own
            // branch here. 0.1f prints as 0.100000001.
            std::snprintf(value, sizeof value, "float\t%.9g", static_cast<double>(std::get<float>(entry.value)));
        }
        out += escapedKey(entry.key) + "\t" + value + "\n";
    }
    return out;
}

}  // namespace zenvi::app
