// Parsing of timed input scripts, and handing their commands out frame by frame.
#include "app/script.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "platform/log_text.h"
#include "platform/safe_file.h"

namespace zenvi::app {

namespace {

using Kind = ScriptCommand::Kind;

// One row ties a script word to its kind and to the usage text that parseLine quotes when the
// arguments are wrong.
struct CommandForm {
    std::string_view word;
    Kind kind;
    std::string_view usage;
};

// formNamed takes the first match, so each word may stand here once. A new row also needs its kind
// in the right takes... test below and its word in parseLine's "unknown command" message, which is
// written out by hand.
constexpr CommandForm kForms[] = {
    {"press", Kind::Press, "AT press X Y"},          {"move", Kind::Move, "AT move X Y"},
    {"release", Kind::Release, "AT release X Y"},    {"tap", Kind::Tap, "AT tap X Y"},
    {"key", Kind::Key, "AT key NAME"},               {"button", Kind::Button, "AT button NAME"},
    {"screenshot", Kind::Screenshot, "AT screenshot PATH"}, {"dump", Kind::Dump, "AT dump PATH"},
    {"quit", Kind::Quit, "AT quit"},
};

// These three tests decide both how many arguments parseLine demands and how it reads them. A kind
// that none of them claims, such as Quit, takes no arguments.
bool takesPoint(Kind kind) { return kind == Kind::Press || kind == Kind::Move || kind == Kind::Release || kind == Kind::Tap; }
bool takesPath(Kind kind) { return kind == Kind::Screenshot || kind == Kind::Dump; }
bool takesName(Kind kind) { return kind == Kind::Key || kind == Kind::Button; }

// A line cut into words. A word may be double-quoted to hold spaces; a '#' that starts a word begins a
// comment, so a file named "shot#2.png" keeps its name.
struct Words {
    std::vector<std::string> words;
    bool unterminatedQuote = false;
};

Words splitWords(std::string_view line) {
    Words result;
    std::size_t i = 0;
    // '\r' counts as space because parseScript cuts lines at '\n' only; without it a file with
    // CRLF endings would carry a '\r' in the last word of each line.
    const auto isSpace = [](char c) { return c == ' ' || c == '\t' || c == '\r' || c == '\v' || c == '\f'; };
    while (i < line.size()) {
        if (isSpace(line[i])) {
            ++i;
        } else if (line[i] == '#') {
            break;
        } else if (line[i] == '"') {
            // There are no escapes: the next quote closes the word, and what follows starts a new
            // one even without a space, so "a b"c gives two words. An empty pair of quotes gives
            // an empty word, which still counts as an argument.
            const std::size_t close = line.find('"', i + 1);
            if (close == std::string_view::npos) {
                result.unterminatedQuote = true;
                break;
            }
            result.words.emplace_back(line.substr(i + 1, close - i - 1));
            i = close + 1;
        } else {
            // Only space ends a bare word, so a quote or '#' inside it is kept as an ordinary
            // character.
            std::size_t end = i;
            while (end < line.size() && !isSpace(line[end])) ++end;
            result.words.emplace_back(line.substr(i, end - i));
            i = end;
        }
    }
    return result;
}

// The whole word as a finite number, or nothing.
std::optional<float> finiteNumber(std::string_view word) {
    float number = 0.0f;
    const char* end = word.data() + word.size();
    const auto [stop, status] = std::from_chars(word.data(), end, number);
    // Each test catches something else: the status an empty word or one out of float's range, the
    // stop position trailing text as in 1.5x, and isfinite the words inf and nan, which from_chars
    // accepts.
    if (status != std::errc{} || stop != end || !std::isfinite(number)) return std::nullopt;
    return number;
}

const CommandForm* formNamed(std::string_view word) {
    for (const CommandForm& form : kForms)
        if (form.word == word) return &form;
    return nullptr;
}

// The key or button a key or button line names, or what is wrong with the name.
std::optional<std::string> parseKeyName(Kind kind, const std::string& word, const std::string& expected,
                                        ScriptCommand& command) {
    // As in parseLine, an empty result means success and a string is the problem; the command's
    // key is set only on success.
    if (kind == Kind::Key) {
        const std::optional<platform::KeyPress> key = platform::keyboardKeyNamed(word);
        if (!key)
            return expected + ", " + platform::quotedForLog(word) + " is not a key (expected " +
                   std::string(platform::keyboardKeyWords()) + ")";
        command.key = *key;
        return std::nullopt;
    }
    const std::optional<platform::KeyName> button = platform::gamepadButtonNamed(word);
    if (!button)
        return expected + ", " + platform::quotedForLog(word) + " is not a pad button (expected " +
               std::string(platform::gamepadButtonWords()) + ")";
    command.key = platform::KeyPress{*button, false, false};
    return std::nullopt;
}

// One non-empty line as a command, or what is wrong with it.
std::optional<std::string> parseLine(const std::vector<std::string>& words, ScriptCommand& command) {
    // The caller must pass at least one word; parseScript skips empty lines before it comes here.
    const std::optional<float> time = finiteNumber(words[0]);
    if (!time || *time < 0.0f)
        return "the time " + platform::quotedForLog(words[0]) + " is not a non-negative number of seconds";
    if (words.size() < 2) return "expected a command after the time " + words[0];  // a number, so nothing to escape
    const CommandForm* form = formNamed(words[1]);
    if (form == nullptr)
        return "unknown command " + platform::quotedForLog(words[1]) +
               " (expected press, move, release, tap, key, button, screenshot, dump or quit)";
    // The count is exact, with the time and the command word making up the 2: "1.5 tap 100 200"
    // has 2 + 2 words and passes, while a fifth word gets the usage message.
    const std::size_t arguments = takesPoint(form->kind) ? 2 : takesPath(form->kind) || takesName(form->kind) ? 1 : 0;
    const std::string expected = "expected \"" + std::string(form->usage) + "\"";
    if (words.size() != 2 + arguments) return expected;
    command.time = *time;
    command.kind = form->kind;
    if (takesPath(form->kind)) {
        if (words[2].empty()) return expected + ", the path is empty";
        command.path = words[2];
    } else if (takesName(form->kind)) {
        return parseKeyName(form->kind, words[2], expected, command);
    } else if (takesPoint(form->kind)) {
        const std::optional<float> x = finiteNumber(words[2]);
        const std::optional<float> y = finiteNumber(words[3]);
        // Names the first bad coordinate: words[3] when X was read, otherwise words[2], even if Y
        // is bad too.
        if (!x || !y) return expected + ", " + platform::quotedForLog(words[x ? 3 : 2]) + " is not a finite number";
        command.point = {*x, *y};
    }
    return std::nullopt;
}

// Commands already parsed are dropped, so a script with one bad line yields none at all.
ParsedScript failure(std::string message) { return ParsedScript{{}, std::move(message)}; }

}  // namespace

ParsedScript parseScript(std::string_view text, std::string_view sourceName) {
    ParsedScript parsed;
    text = platform::withoutByteOrderMark(text);
    int lineNumber = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        // Without a further '\n', find gives npos and min turns it into the end of the text. start
        // then lands past the end and the loop stops, so a last line needs no newline.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = text.substr(start, end - start);
        start = end + 1;
        ++lineNumber;
        const std::string where = std::string(sourceName) + ":" + std::to_string(lineNumber) + ": ";
        const Words words = splitWords(line);
        // Tested before the empty check, because a line that is only an open quote has no words
        // and would otherwise pass as blank.
        if (words.unterminatedQuote) return failure(where + "a double quote is not closed");
        if (words.words.empty()) continue;
        ScriptCommand command;
        command.line = lineNumber;
        if (auto problem = parseLine(words.words, command)) return failure(where + *problem);
        parsed.commands.push_back(std::move(command));
    }
    // Stable, so commands with equal times run in the order they were written.
    std::stable_sort(parsed.commands.begin(), parsed.commands.end(),
                     [](const ScriptCommand& a, const ScriptCommand& b) { return a.time < b.time; });
    return parsed;
}

ParsedScript readScript(const std::filesystem::path& file) {
    const std::string name = file.string();
    const platform::ReadFile found = platform::readRegularFile(file);
    if (!found.bytes) return failure(name + ": cannot read the script (" + found.problem + ")");
    return parseScript(*found.bytes, name);
}

ScriptPlayer::ScriptPlayer(std::vector<ScriptCommand> commands) : commands_(std::move(commands)) {
    // Parsed scripts come sorted; sorting again keeps a hand-made list in the same order.
    std::stable_sort(commands_.begin(), commands_.end(),
                     [](const ScriptCommand& a, const ScriptCommand& b) { return a.time < b.time; });
}

// With a tap at 1.0, due(1.0) returns its press and due(1.02) starts with its release. Two taps
// due in one call give both presses now and both releases in the next call.
std::vector<ScriptCommand> ScriptPlayer::due(float now) {
    std::vector<ScriptCommand> out = std::move(heldTaps_);
    // A moved-from vector has no promised contents, so it is emptied before this call's taps are
    // added.
    heldTaps_.clear();
    // next_ only moves forward, so nothing is handed out twice, even if a later call passes an
    // earlier time.
    for (; next_ < commands_.size() && commands_[next_].time <= now; ++next_) {
        ScriptCommand command = commands_[next_];
        if (command.kind == Kind::Tap) {
            command.kind = Kind::Press;
            // The release copies the tap's point, time and line, so it lands where the press did
            // even if a move comes between them.
            ScriptCommand release = command;
            release.kind = Kind::Release;
            heldTaps_.push_back(std::move(release));
        }
        out.push_back(std::move(command));
    }
    return out;
}

}  // namespace zenvi::app
