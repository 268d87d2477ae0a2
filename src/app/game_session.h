// One run of the game: the engine with its store, renderer, sound and scenes, built from the settings.
#pragma once

#include <cstdint>
#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "app/player_settings.h"
#include "platform/dialogs.h"
#include "platform/engine.h"
#include "platform/software_renderer.h"

namespace zenvi::scenes {
class GameAssets;
class DialogOverlay;
}

namespace zenvi::own {
class PictureArrivals;
}

namespace zenvi::app {

struct SessionSettings {
    std::filesystem::path saveFile;
    bool withSound = true;
    std::optional<std::uint64_t> seed;
    // When set, the sound device opens only once this says true (the window is up), and never on false;
    // so the device never starts beside SDL's video start-up, nor for a run that cannot go on.
    std::shared_future<bool> soundMayOpen;
    // False for --no-videos: no rewarded video is ever ready.
    bool withVideos = true;
    // A headless run opens no links and keeps the clipboard in memory.
    bool headless = false;
    // The player's data folder: analytics.jsonl goes there.
    std::filesystem::path dataDir;
    // The links of the settings file; analytics already folded with --no-analytics.
    PlayerSettings player;
    // This run's language: --lang, else the settings file's; none: the saved choice or the system's locale.
    std::optional<std::string> language;
    // Where the player's choice of language is kept; empty: in the saved state.
    std::filesystem::path settingsFile;
    // Picture files named on the command line, offered to the player's collection in this order.
    std::vector<std::filesystem::path> offeredPictures;
};

// Owns what the engine uses beside it (the game's generated assets, the app log) and tears them down
// in order: the scene first, then the store (closed cleanly), then sound and assets.
class GameSession {
public:
    // Log lines of the app and the engine go to the sink (standard error on the desktop).
    GameSession(const SessionSettings& settings, platform::LogSink sink);
    ~GameSession();
    GameSession(const GameSession&) = delete;
    GameSession& operator=(const GameSession&) = delete;

    platform::Engine& engine() { return *engine_; }
    platform::SoftwareRenderer& renderer() { return *renderer_; }
    platform::Log& appLog() { return appLog_; }
    scenes::GameAssets& assets() { return *assets_; }

private:
    void addDesktopServices(const SessionSettings& settings, platform::Services& services);
    void addLanguageServices(const SessionSettings& settings, platform::Services& services);

    platform::Log appLog_;
    // The player's language, shared by the engine and the services that show texts of their own.
    std::shared_ptr<platform::TextCatalog> texts_ = std::make_shared<platform::TextCatalog>();
    std::unique_ptr<scenes::GameAssets> assets_;
    // The share sheet tells the player through these, so they outlive the engine's services.
    std::unique_ptr<scenes::DialogOverlay> dialogs_;
    std::unique_ptr<platform::Clipboard> clipboard_;
    platform::SoftwareRenderer* renderer_ = nullptr;
    std::unique_ptr<platform::Engine> engine_;
    // Pictures from the command line and dropped files; it listens to the engine, so it goes first.
    std::unique_ptr<own::PictureArrivals> arrivals_;
};

}  // namespace zenvi::app
