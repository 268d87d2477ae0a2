// The game's executable: options, the player's data folder and save, then a headless or windowed run.
#include <sys/resource.h>

#include <chrono>
#include <future>
#include <cstdio>
#include <iostream>
#include <optional>
#include <string>
#include <type_traits>
#include <vector>

#include "app/command_line.h"
#include "app/game_session.h"
#include "app/player_settings.h"
#include "app/run_loop.h"
#include "app/save_listing.h"
#include "app/script.h"
#include "art/icons.h"
#include "platform/data_dir.h"
#include "platform/heap_pages.h"
#include "platform/log_text.h"
#include "platform/sdl/sdl_window.h"
#include "platform/sqlite/sqlite_store.h"
#include "scenes/scene_catalog.h"

namespace {

using namespace zenvi;

constexpr int kUsageError = 2;

void writeLogLine(const platform::LogLine& line) { std::cerr << platform::formatLogLine(line) << "\n"; }

int printSaveAndExit(const platform::DataDirChoice& where) {
    platform::Log log;
    log.addSink(writeLogLine);
    if (where.warning) log.info(*where.warning);
    std::fputs(app::saveListing(*platform::SqliteStore::open(where.saveFile, log)).c_str(), stdout);
    return 0;
}

// Reads the script before anything runs, so a bad line stops the run at once.
std::optional<std::vector<app::ScriptCommand>> loadScript(const app::Options& options) {
    if (!options.scriptFile) return std::vector<app::ScriptCommand>{};
    app::ParsedScript script = app::readScript(*options.scriptFile);
    if (script.error) {
        std::cerr << "zenvi-puzzles: " << *script.error << "\n";
        return std::nullopt;
    }
    return std::move(script.commands);
}

app::RunSettings runSettings(const app::Options& options, std::vector<app::ScriptCommand> script) {
    app::RunSettings run;
    run.frameSeconds = options.frameSeconds;
    run.frames = options.frames;
    run.untilScene = options.untilScene;
    run.untilSceneLimitSeconds = app::kUntilSceneLimitSeconds;
    run.script = std::move(script);
    if (options.dumpFile) run.dumpAtExit = *options.dumpFile;
    run.reportTiming = options.reportTiming;
    return run;
}

bool scriptQuits(const std::vector<app::ScriptCommand>& script) {
    for (const auto& command : script)
        if (command.kind == app::ScriptCommand::Kind::Quit) return true;
    return false;
}

void reportResources(platform::Log& log) {
    rusage usage{};
    getrusage(RUSAGE_SELF, &usage);
    const double cpu = static_cast<double>(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) +
                       static_cast<double>(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e6;
    log.info("peak resident memory " + std::to_string(usage.ru_maxrss / 1024) + " MB, CPU time " + std::to_string(cpu) + " s");
}

struct DesignSize {
    int width = 0;
    int height = 0;
};

// The first frame of a window, painted on the session's thread while the window opens: the session tells
// the first scene's design size and readies what painting it needs whatever the window's size, the window
// turns to it and hands over its pixels, and the first frame is painted straight into them, with no
// design-size frame ever held. Until the session is handed back the window's thread leaves those pixels,
// and the window's size, alone.
struct FirstPaint {
    std::promise<std::optional<DesignSize>> designSize;
    std::shared_future<std::optional<platform::OutputPixels>> windowPixels;
};

// The value a promise kept, or nothing when its side ended without one.
template <typename Future>
auto valueOf(Future& future) -> std::decay_t<decltype(future.get())> {
    try {
        return future.get();
    } catch (const std::future_error&) {
        return std::nullopt;
    }
}

// The session with its first scene loaded; nothing when the scene does not exist.
std::unique_ptr<app::GameSession> startSession(const app::Options& options, const platform::DataDirChoice& where,
                                               std::shared_future<bool> soundMayOpen = {}, FirstPaint* ahead = nullptr) {
    app::ReadSettings player = app::readSettingsFile(where.dataDir / app::kSettingsFileName);
    if (options.noAnalytics) player.settings.analytics = false;
    app::SessionSettings settings;
    settings.saveFile = where.saveFile;
    settings.withSound = !options.headless;
    settings.seed = options.seed;
    settings.soundMayOpen = std::move(soundMayOpen);
    settings.withVideos = !options.noVideos;
    settings.headless = options.headless;
    settings.dataDir = where.dataDir;
    settings.player = player.settings;
    settings.language = options.language ? options.language : player.settings.language;
    if (!where.dataDir.empty()) settings.settingsFile = where.dataDir / app::kSettingsFileName;
    settings.offeredPictures.assign(options.addPictures.begin(), options.addPictures.end());
    auto session = std::make_unique<app::GameSession>(settings, writeLogLine);
    if (where.warning) session->appLog().info(*where.warning);
    for (const std::string& problem : player.problems) session->appLog().error(problem);
    const std::string start = options.startScene.value_or(std::string(scenes::kStartScene));
    if (ahead) session->renderer().keepNoFrame();
    if (!session->engine().loadSceneNow(start)) {
        if (ahead) ahead->designSize.set_value(std::nullopt);
        std::cerr << "zenvi-puzzles: there is no scene named " << platform::quotedForLog(start) << "\n";
        return nullptr;
    }
    const platform::Screen& screen = session->engine().screen();
    if (ahead) ahead->designSize.set_value(DesignSize{screen.width(), screen.height()});
    // Painting the scene once here, off the window's thread, leaves the first frame little to repaint.
    session->renderer().draw(session->engine().scene());
    if (!ahead) return session;
    session->renderer().prepareToPaint();
    if (const auto pixels = valueOf(ahead->windowPixels)) session->renderer().prepaint(*pixels);
    return session;
}

int run(const app::Options& options, const platform::DataDirChoice& where, app::RunSettings settings) {
    if (options.headless) {
        const auto session = startSession(options, where);
        if (!session) return kUsageError;
        const int status = app::runHeadless(*session, settings);
        if (options.reportTiming) reportResources(session->appLog());
        return status;
    }
    if (!platform::sdl::SdlWindow::displayConfigured()) {
        std::cerr << "zenvi-puzzles: " << platform::sdl::SdlWindow::kNoDisplayConfigured << "\n";
        return 1;
    }
    // The window opens while the save, the fonts and the first scene are prepared beside it.
    std::promise<bool> windowOpened;
    const std::shared_future<bool> soundGate = windowOpened.get_future().share();
    FirstPaint ahead;
    auto designSize = ahead.designSize.get_future();
    std::promise<std::optional<platform::OutputPixels>> pixelsKept;
    ahead.windowPixels = pixelsKept.get_future().share();
    auto preparing = std::async(std::launch::async, [&] { return startSession(options, where, soundGate, &ahead); });
    // Held below `preparing`, so that leaving early breaks the promise before waiting for the session's thread.
    std::promise<std::optional<platform::OutputPixels>> windowPixels = std::move(pixelsKept);
    platform::sdl::WindowOptions windowOptions;
    windowOptions.fullscreen = options.windowMode == app::WindowMode::Fullscreen;
    std::string error;
    const auto window = platform::sdl::SdlWindow::open(windowOptions, &error);
    windowOpened.set_value(window != nullptr);
    if (window) {
        if (const auto design = valueOf(designSize)) window->setDesignSize(design->width, design->height);
        windowPixels.set_value(window->outputPixels());
        // Beside the painting of the first frame.
        window->setIcon(art::paintIcon(art::Icon::Star, 64));
        window->takeInEvents();
    } else {
        windowPixels.set_value(std::nullopt);
    }
    const auto session = preparing.get();
    if (!window) {
        std::cerr << "zenvi-puzzles: " << error << "\n";
        return 1;
    }
    if (!session) return kUsageError;
    const int status = app::runWindowed(*session, *window, settings);
    if (options.reportTiming) reportResources(session->appLog());
    return status;
}

}  // namespace

int main(int argc, char** argv) {
    // A scene's pictures and sounds go back to the system when the scene ends, not into a heap that grows.
    platform::keepLargeBlocksApart();
    const std::vector<std::string> args(argv + 1, argv + argc);
    const app::ParsedOptions parsed = app::parseCommandLine(args);
    if (parsed.error) {
        std::cerr << "zenvi-puzzles: " << *parsed.error << "\n";
        return kUsageError;
    }
    const app::Options& options = parsed.options;
    if (options.showHelp) {
        std::cout << app::helpText();
        return 0;
    }
    if (options.showVersion) {
        std::cout << "Zenvi Puzzles " << ZENVI_VERSION << "\n";
        return 0;
    }
    const platform::DataDirChoice where =
        platform::resolveDataDir(platform::dataDirInputsFromEnvironment(options.dataDir, options.saveFile));
    if (options.printSave) return printSaveAndExit(where);
    auto script = loadScript(options);
    if (!script) return kUsageError;
    if (options.headless && !options.frames && !options.untilScene && !scriptQuits(*script)) {
        std::cerr << "zenvi-puzzles: a headless run needs --frames, --until-scene or a script that quits\n";
        return kUsageError;
    }
    return run(options, where, runSettings(options, std::move(*script)));
}
