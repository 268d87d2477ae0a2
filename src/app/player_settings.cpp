// Reading the player's settings file: one bounded read, then "key = value" lines checked one by one.
#include "app/player_settings.h"

#include "platform/link_check.h"
#include "platform/log_text.h"
#include "platform/safe_file.h"

namespace zenvi::app {
namespace {

// The result is a view into the caller's text, so it is valid only as long as that text. '\r'
// counts as blank because splitting at '\n' leaves it at the end of lines that finish with "\r\n";
// without it "on\r" would not equal "on".
std::string_view trimmed(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    // For " on \r" first is 1 and last is 2, so two characters starting at 1 remain: "on".
    return text.substr(first, last - first + 1);
}

// Applies one "key = value"; returns what is wrong with it, or nothing.
std::string apply(std::string_view key, std::string_view value, PlayerSettings& settings) {
    // Checked before the key is looked at, so an unknown key without a value is reported as having
    // no value.
    if (value.empty()) return platform::quotedForLog(key) + " has no value";
    if (key == "store_link" || key == "maker_link") {
        // Refused here, once, rather than by a button that would then do nothing.
        if (!platform::isOpenableLink(value))
            return std::string(key) + " " + platform::quotedForLog(value) +
                   " is not an http or https link with a host, so the game's own link holds";
        (key == "store_link" ? settings.storeLink : settings.makerLink) = value;
    } else if (key == "analytics") {
        // The match is exact, so "On" is refused. Each branch returns before assigning, which
        // means a refused line leaves whatever an earlier line had set.
        if (value != "on" && value != "off") return "analytics is \"on\" or \"off\", not " + platform::quotedForLog(value);
        settings.analytics = value == "on";
    } else if (key == "language") {
        if (value != "ru" && value != "en") return "language is \"ru\" or \"en\", not " + platform::quotedForLog(value);
        settings.language = std::string(value);
    } else {
        return "unknown setting " + platform::quotedForLog(key);
    }
    return {};
}

}  // namespace

ReadSettings parseSettings(std::string_view text, std::string_view fileName) {
    ReadSettings read;
    text = platform::withoutByteOrderMark(text);
    int lineNumber = 0;
    while (!text.empty()) {
        const auto end = text.find('\n');
        // Without a final '\n', end is npos and substr takes all that is left, so an unterminated
        // last line is still parsed.
        const std::string_view raw = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // Counted before blank lines and comments are skipped, so the number in a problem is the
        // line's real position in the file.
        ++lineNumber;
        const std::string_view line = trimmed(raw);
        if (line.empty() || line.front() == '#') continue;  // a link may hold '#', so comments are whole lines
        // Only the first '=' splits the line: "a = b=c" gives the key "a" and the value "b=c", so
        // a link may contain '=' itself.
        const auto equals = line.find('=');
        const std::string problem = equals == std::string_view::npos
                                        ? "expected \"key = value\""
                                        : apply(trimmed(line.substr(0, equals)), trimmed(line.substr(equals + 1)),
                                                read.settings);
        if (!problem.empty())
            read.problems.push_back(std::string(fileName) + ":" + std::to_string(lineNumber) + ": " + problem + "; skipped");
    }
    return read;
}

ReadSettings readSettingsFile(const std::filesystem::path& file) {
    const platform::ReadFile found = platform::readRegularFile(file);
    // Tested before the bytes, so that a file that isn't there does not end up as a read problem
    // below.
    if (found.missing) return {};
    if (!found.bytes) {
        ReadSettings read;
        read.problems.push_back(file.string() + ": could not be read (" + found.problem +
                                "); the defaults hold");
        return read;
    }
    return parseSettings(*found.bytes, file.string());
}

namespace {

// The key of a "key = value" line; empty for a comment, a blank line or a line without '='.
std::string_view keyOfLine(std::string_view raw) {
    const std::string_view line = trimmed(raw);
    if (line.empty() || line.front() == '#') return {};
    const auto equals = line.find('=');
    return equals == std::string_view::npos ? std::string_view{} : trimmed(line.substr(0, equals));
}

}  // namespace

// The key must not be empty, because keyOfLine gives an empty key for comments and blank lines and
// they would match. With the key "a" and the value "9", "a = 1\nb = 2\na = 3" becomes "a = 9\nb =
// 2\n".
std::string withSetting(std::string_view text, std::string_view key, std::string_view value) {
    const std::string setting = std::string(key) + " = " + std::string(value);
    std::string written;
    bool placed = false;
    while (!text.empty()) {
        const auto end = text.find('\n');
        const std::string_view raw = text.substr(0, end);
        const bool lastLine = end == std::string_view::npos;
        text = lastLine ? std::string_view{} : text.substr(end + 1);
        if (keyOfLine(raw) == key) {
            // Skips the line break below as well, so a dropped duplicate leaves no blank line
            // behind.
            if (placed) continue;
            placed = true;
            written += setting;
        } else {
            written += raw;
        }
        if (!lastLine) written += '\n';
    }
    if (!placed) {
        // Text that ends without a line break needs one first, or the new setting would be glued
        // to the last line.
        if (!written.empty() && written.back() != '\n') written += '\n';
        written += setting + '\n';
    }
    return written;
}

bool keepSetting(const std::filesystem::path& file, std::string_view key, std::string_view value) {
    const platform::ReadFile found = platform::readRegularFile(file);
    // An existing file that cannot be read stops here; going on would treat it as empty and
    // replace all its other lines with this single setting.
    if (!found.missing && !found.bytes) return false;
    const std::string text = found.bytes.value_or(std::string{});
    std::string reason;
    return platform::replaceFile(file, withSetting(text, key, value), &reason);
}

}  // namespace zenvi::app
