// The game's command line: options parsed into values, with a clear message for anything malformed.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace zenvi::app {

// How the window opens; Default leaves it to the desktop backend.
enum class WindowMode { Default, Windowed, Fullscreen };

// The frame lengths --dt accepts, in game seconds.
inline constexpr float kMinFrameSeconds = 1e-4f;
inline constexpr float kMaxFrameSeconds = 1.0f;
// The game time after which a run that has not reached its --until-scene stops.
inline constexpr double kUntilSceneLimitSeconds = 600.0;

struct Options {
    std::optional<std::string> dataDir;      // --data-dir DIR
    std::optional<std::string> saveFile;     // --save PATH
    bool printSave = false;                  // --print-save
    bool showHelp = false;                   // --help
    bool showVersion = false;                // --version
    std::optional<std::string> startScene;   // --scene NAME, instead of the opening scene
    std::optional<std::uint64_t> seed;       // --seed N, for the random source
    WindowMode windowMode = WindowMode::Default;  // --windowed / --fullscreen
    bool headless = false;                   // --headless: no window, no sound
    float frameSeconds = 1.0f / 60.0f;       // --dt S: fixed frame length in game seconds
    std::optional<long long> frames;         // --frames N: stop after N frames
    std::optional<std::string> untilScene;   // --until-scene NAME: stop once it has run one frame
    std::optional<std::string> scriptFile;   // --script FILE: timed input, see helpText()
    std::optional<std::string> dumpFile;     // --dump PATH: the scene as JSON at exit
    bool reportTiming = false;               // --timing: first-frame time, peak memory and CPU time
    bool noVideos = false;                   // --no-videos: no rewarded video is ever ready
    bool noAnalytics = false;                // --no-analytics: no usage event is collected or written
    std::optional<std::string> language;     // --lang ru|en: this run's language, over the settings file
    // --add-picture FILE, and any argument that is not an option (a file manager's "open with"): pictures
    // offered to the player's collection, in the order given.
    std::vector<std::string> addPictures;
};

struct ParsedOptions {
    Options options;
    // Set when the command line cannot be used; the message names the offending argument.
    // The caller prints it and exits with status 2.
    std::optional<std::string> error;
};

ParsedOptions parseCommandLine(const std::vector<std::string>& arguments);

// The text that --help prints.
std::string helpText();

}  // namespace zenvi::app
