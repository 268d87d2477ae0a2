// Parsing of the game's command-line options.
#include "app/command_line.h"

#include <charconv>
#include <cmath>
#include <string_view>
#include <system_error>

#include "platform/log_text.h"

namespace zenvi::app {

namespace {

// Walks the arguments, handing out option values; the first problem found is kept as the error.
class ArgumentReader {
public:
    // Keeps only a pointer to the list, so the vector must stay alive and unchanged for as long as
    // the reader is in use.
    explicit ArgumentReader(const std::vector<std::string>& args) : args_(&args) {}

    // A recorded failure counts as done, which is how the loop in parseCommandLine stops at the
    // first bad argument and leaves the rest unread.
    bool done() const { return failed() || next_ >= args_->size(); }
    bool failed() const { return error_.has_value(); }
    // Does no bounds check: callers first make sure through done(), or the test in value(), that
    // an argument is left. The reference points into the caller's list, so it stays good while
    // next_ moves on; readOption relies on this when it names an option after its value was taken.
    const std::string& take() { return (*args_)[next_++]; }
    std::optional<std::string>& error() { return error_; }
    // Later messages are dropped, so the player sees the problem that came first.
    void fail(std::string message) {
        if (!error_) error_ = std::move(message);
    }

    // The value after an option. Another option in its place (or nothing) means the value was left out.
    std::optional<std::string> value(const std::string& option) {
        // An empty string counts as left out too. A single dash passes as a value: "--frames -3"
        // gets as far as the number check and is refused there, while "--frames --timing" fails
        // here. The argument that stands in the way is not consumed.
        if (next_ >= args_->size() || (*args_)[next_].empty() || (*args_)[next_].starts_with("--")) {
            fail("option " + option + " needs a value");
            return std::nullopt;
        }
        return take();
    }

private:
    const std::vector<std::string>* args_;
    std::size_t next_ = 0;
    std::optional<std::string> error_;
};

// The whole text as a number of type T, or nothing (signs, spaces and trailing characters included).
template <class T>
std::optional<T> parseWhole(std::string_view text) {
    // For a signed or floating T, from_chars accepts a leading minus, so "-3" becomes -3 as a long
    // long and callers must check the range themselves. An unsigned T refuses it, and a leading
    // plus or space is refused for either.
    T number{};
    const char* end = text.data() + text.size();
    const auto [stop, status] = std::from_chars(text.data(), end, number);
    // Both tests are needed: "12x" converts to 12 with no error status but stops at the x, while a
    // number too large for T is read to its end and shows up only in the status. Empty text fails
    // by status.
    if (status != std::errc{} || stop != end) return std::nullopt;
    return number;
}

void readSeed(ArgumentReader& reader, const std::string& option, Options& o) {
    const auto text = reader.value(option);
    if (!text) return;
    // The result is stored before it is checked, so a bad seed leaves the field empty. What is
    // tested below is whether there is a value, not the value itself, so 0 is a valid seed;
    // 18446744073709551616, one past the largest, is refused.
    o.seed = parseWhole<std::uint64_t>(*text);
    if (!o.seed) reader.fail("option " + option + " needs a whole number from 0 to 18446744073709551615, not " + platform::quotedForLog(*text));
}

void readFrameSeconds(ArgumentReader& reader, const std::string& option, Options& o) {
    const auto text = reader.value(option);
    if (!text) return;
    // Exponent forms such as "1e-2" are accepted, and so are "inf" and "nan", which is why the
    // check below asks for a finite number besides the range. Both limits are themselves allowed.
    const auto seconds = parseWhole<float>(*text);
    // A frame longer than a second would let the game skip through its timed steps; one far shorter than
    // a frame of any screen would make a bounded run take forever.
    if (!seconds || !std::isfinite(*seconds) || !(*seconds >= kMinFrameSeconds) || *seconds > kMaxFrameSeconds) {
        // The limits are written out here and again in helpText(), so a change to kMinFrameSeconds
        // or kMaxFrameSeconds has to be made in all of these places.
        reader.fail("option " + option + " needs a number of seconds from 0.0001 to 1, not " + platform::quotedForLog(*text));
        return;
    }
    o.frameSeconds = *seconds;
}

void readFrames(ArgumentReader& reader, const std::string& option, Options& o) {
    const auto text = reader.value(option);
    if (!text) return;
    // Read as a signed type, so "-3" parses and is then turned away by the same test as 0, with
    // the same message.
    const auto frames = parseWhole<long long>(*text);
    if (!frames || *frames < 1) {
        reader.fail("option " + option + " needs a whole number of frames, at least 1, not " + platform::quotedForLog(*text));
        return;
    }
    o.frames = frames;
}

void setWindowMode(ArgumentReader& reader, WindowMode mode, Options& o) {
    // Default means neither option has been seen yet. Repeating the same option is harmless;
    // giving both fails whichever comes first, and the mode set first stays.
    if (o.windowMode != WindowMode::Default && o.windowMode != mode) {
        reader.fail("options --windowed and --fullscreen cannot be used together");
        return;
    }
    o.windowMode = mode;
}

// Options that take a text value, by name.
std::optional<std::string>* textOption(const std::string& arg, Options& o) {
    // The pointer leads into the caller's Options, so readOption can fill any of these fields
    // through one path. Null means that the argument is not one of these options, not that it is
    // wrong.
    if (arg == "--data-dir") return &o.dataDir;
    if (arg == "--save") return &o.saveFile;
    if (arg == "--scene") return &o.startScene;
    if (arg == "--until-scene") return &o.untilScene;
    if (arg == "--script") return &o.scriptFile;
    if (arg == "--dump") return &o.dumpFile;
    return nullptr;
}

void readLanguage(ArgumentReader& reader, const std::string& arg, Options& o) {
    const std::optional<std::string> code = reader.value(arg);
    if (!code) return;
    // The comparison is exact, so "RU" or "en_US" is refused.
    if (*code != "ru" && *code != "en") return reader.fail(arg + " is ru or en, not " + platform::quotedForLog(*code));
    o.language = *code;
}

// Handles one argument already taken from the reader, and takes a second one only for options with
// a value. Thus "--windowed cat.png" leaves cat.png to be read next as a picture, while "--save
// cat.png" uses it up.
void readOption(ArgumentReader& reader, const std::string& arg, Options& o) {
    if (std::optional<std::string>* into = textOption(arg, o)) {
        // The field is written only when there is a value; if the option is repeated, the last
        // value wins.
        if (auto text = reader.value(arg)) *into = std::move(*text);
    } else if (arg == "--seed") {
        readSeed(reader, arg, o);
    } else if (arg == "--dt") {
        readFrameSeconds(reader, arg, o);
    } else if (arg == "--frames") {
        readFrames(reader, arg, o);
    } else if (arg == "--windowed") {
        setWindowMode(reader, WindowMode::Windowed, o);
    } else if (arg == "--fullscreen") {
        setWindowMode(reader, WindowMode::Fullscreen, o);
    } else if (arg == "--headless") {
        o.headless = true;
    } else if (arg == "--timing") {
        o.reportTiming = true;
    } else if (arg == "--no-videos") {
        o.noVideos = true;
    } else if (arg == "--no-analytics") {
        o.noAnalytics = true;
    } else if (arg == "--lang") {
        readLanguage(reader, arg, o);
    } else if (arg == "--print-save") {
        o.printSave = true;
    } else if (arg == "--add-picture") {
        // Unlike the other options with a value, this one adds up: each use appends another
        // picture.
        if (auto file = reader.value(arg)) o.addPictures.push_back(std::move(*file));
    } else if (!arg.empty() && !arg.starts_with('-')) {
        // Shares the list with --add-picture, so both forms keep their common order from the
        // command line. Arguments with a leading dash, "-h" among them, go on to the branches
        // below.
        o.addPictures.push_back(arg);
    } else if (arg == "--help" || arg == "-h") {
        // Reading goes on after this, so "--help --bogus" yields both showHelp and an error.
        o.showHelp = true;
    } else if (arg == "--version") {
        o.showVersion = true;
    } else {
        // An empty argument and a lone "-" end up here, as does the form "--seed=5": a value has
        // to be an argument of its own.
        reader.fail("unknown option " + arg + " (see --help)");
    }
}

}  // namespace

// The list must not contain the program's own name, which would have no leading dash and be taken
// for a picture. After an error, the options read before it are still set, so callers need to look
// at error first.
ParsedOptions parseCommandLine(const std::vector<std::string>& arguments) {
    ParsedOptions parsed;
    ArgumentReader reader(arguments);
    while (!reader.done()) readOption(reader, reader.take(), parsed.options);
    parsed.error = std::move(reader.error());
    return parsed;
}

std::string helpText() {
    // The ranges, the default frame length and the 600 s limit are plain text here, not taken from
    // the constants and defaults in the header, so they must be kept in step by hand.
    return "Usage: zenvi-puzzles [options] [PICTURE...]\n"
           "\n"
           "  --data-dir DIR      keep the player's data in DIR (also ZENVI_DATA_DIR);\n"
           "                      default $XDG_DATA_HOME/zenvi-puzzles or ~/.local/share/zenvi-puzzles\n"
           "  --save PATH         use PATH as the save file instead of DIR/save.db\n"
           "  --print-save        print every saved key with its type and value, sorted, and exit; one\n"
           "                      KEY<TAB>TYPE<TAB>VALUE a line, the key escaped (\\\\ \\t \\n \\r \\xNN)\n"
           "  --scene NAME        start at the scene NAME instead of the opening scene\n"
           "  --seed N            seed the random source with N (0 to 2^64-1), so a run repeats exactly;\n"
           "                      without it every start is seeded afresh\n"
           "  --windowed          open in a window\n"
           "  --fullscreen        open full screen (not with --windowed)\n"
           "  --headless          run without a window or sound, frame after frame as fast as it goes\n"
           "  --dt S              length of a frame in game seconds, from 0.0001 to 1 (default 1/60)\n"
           "  --frames N          stop after N frames (N at least 1)\n"
           "  --until-scene NAME  stop once the scene NAME has been loaded and has run one frame; a run that has\n"
           "                      not reached it after 600 s of game time stops and fails\n"
           "  --script FILE       play the timed input and actions in FILE (format below)\n"
           "  --dump PATH         write the scene, its objects and their fields as JSON to PATH at exit\n"
           "  --timing            log when the first frame is shown (epoch ns) and, at exit, the longest frame and where it\n"
           "                      fell, the last 10 s of CPU and wake-ups, peak memory and CPU time\n"
           "  --no-videos         never have a rewarded video ready, so levels open only for coins or progress\n"
           "  --no-analytics      collect no usage events and write no analytics.jsonl (also the setting\n"
           "                      \"analytics = off\" in DIR/settings.ini)\n"
           "  --lang ru|en        speak Russian or English in this run, whatever the setting \"language\" in\n"
           "                      DIR/settings.ini or the system's locale (LC_ALL, LC_MESSAGES, LANG) says\n"
           "  --add-picture FILE  offer the picture FILE (PNG, JPEG or WebP) for the player's own puzzles: once the\n"
           "                      menu is reached, the crop screen opens with it; a file that cannot be used is\n"
           "                      named on standard error and in the game, which starts as always. A PICTURE\n"
           "                      given without an option means the same\n"
           "  --version           print the version and exit\n"
           "  --help              print this text and exit\n"
           "\n"
           "Script: one command a line, AT being game seconds since start and X Y screen pixels of the\n"
           "design resolution (origin bottom left); lines may come in any order, and '#' starts a comment.\n"
           "  AT press X Y | AT move X Y | AT release X Y | AT tap X Y (release one frame later)\n"
           "  AT key NAME (left right up down tab shift+tab enter space escape h p)\n"
           "  AT button NAME (a b x y start back dpad_left dpad_right dpad_up dpad_down left_shoulder\n"
           "                  right_shoulder), each pressed and released at once\n"
           "  AT screenshot PATH | AT dump PATH | AT quit\n"
           "A PATH with spaces goes in double quotes.\n"
           "\n"
           "Keys and gamepad, beside the pointer (gamepad buttons in brackets):\n"
           "  menus          arrows [d-pad, left stick] move the focus to the nearest control that way,\n"
           "                 Tab and Shift+Tab [shoulders] step through the controls, Enter or Space [A]\n"
           "                 press, Escape [B] goes back or closes a panel; P [Start] resumes from pause\n"
           "  showcase       left and right step the cards, Enter plays\n"
           "  rotate, swap   arrows move the tile cursor, Space [A] turns the tile, Enter [X] picks a tile\n"
           "                 up and drops it, Escape [B] puts it back (with nothing in hand: back), H [Y] hint,\n"
           "                 P [Start] pause\n"
           "  jigsaw         Tab [shoulders] chooses a piece, arrows move it, Space [A] turns it, Enter drops it\n"
           "  title screens  any of the keys above [any button] skips them, from the second start on\n"
           "  window         F11 switches fullscreen, Escape leaves it\n";
}

}  // namespace zenvi::app
