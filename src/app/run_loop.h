// The frame loops of a run: headless (fixed frame length, as fast as it goes) and windowed (paced, real time).
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "app/game_session.h"
#include "app/script.h"

namespace zenvi::platform::sdl {
class SdlWindow;
}

namespace zenvi::app {

struct RunSettings {
    float frameSeconds = 1.0f / 60.0f;          // headless frame length
    std::optional<long long> frames;            // stop after this many frames
    std::optional<std::string> untilScene;      // stop once this scene has run a frame
    double untilSceneLimitSeconds = 600.0;      // ...or, failing, after this much game time
    std::vector<ScriptCommand> script;
    std::optional<std::filesystem::path> dumpAtExit;
    bool reportTiming = false;                  // log the wall-clock time of the first frame shown
};

// Exit statuses of a run.
inline constexpr int kRunOk = 0;
inline constexpr int kRunFailed = 1;

int runHeadless(GameSession& session, const RunSettings& settings);
int runWindowed(GameSession& session, platform::sdl::SdlWindow& window, const RunSettings& settings);

}  // namespace zenvi::app
