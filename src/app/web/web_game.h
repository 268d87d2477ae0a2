// The game in the browser: the engine with the web backend, driven by the page's animation frames.
#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/dialogs.h"
#include "platform/engine.h"
#include "platform/log.h"
#include "platform/web/web_keys.h"
#include "platform/web/page_language.h"
#include "platform/web/web_page.h"
#include "platform/web/web_idle.h"
#include "platform/web/web_wake_lock.h"
#include "platform/web/web_picture_input.h"
#include "scenes/dialog_overlay.h"
#include "scenes/game_assets.h"

namespace zenvi::platform {
class DeferredAudioOutput;
}
namespace zenvi::platform::web {
class WebAudioOutput;
}

namespace zenvi::app {

// What the page's address may ask for: ?scene=NAME&seed=N&analytics=off&videos=off&lang=ru|en.
struct WebOptions {
    std::string startScene;
    std::optional<std::uint64_t> seed;  // none: seeded from the browser's entropy
    bool analytics = true;
    bool videos = true;
    std::string language;  // as the address gives it; spoken for this visit only, never kept
};

class WebGame {
  public:
    explicit WebGame(const WebOptions& options);
    ~WebGame();
    WebGame(const WebGame&) = delete;
    WebGame& operator=(const WebGame&) = delete;

    // One animation frame at `nowMs` (the page's clock): input, a step of the real time since the last one,
    // the drawing. Nothing runs while the page is hidden.
    void frame(double nowMs);
    // The page was hidden or shown again: the game hears that the player turned away or came back.
    void visibilityChanged(bool visible);
    // The page is being left: the engine's quit notification goes to the scene.
    void pageLeft();
    // The scene as the desktop's --dump writes it, for tests.
    const std::string& dump();
    // The engine's step times (ms) since the last call, as JSON: {"frames":N,"mean":..,"p95":..,"max":..}.
    const std::string& takeFrameStats();
    // The assets made on the page's thread so far and those made but not yet kept: {"made":N,"unkept":N}.
    const std::string& assetFigures();

  private:
    // A picture the page decoded goes to the crop screen; a refusal is said in the game.
    void takePicture();
    // The language the address asks for, else the one the player chose before, else the browser's.
    void speakFirstLanguage(const std::string& asked);
    // The first scene loads once the asset cache has read what it asks for, or has had its time.
    bool started(double nowMs);
    // Work for the page's idle time: entries read ahead to unpack, stand-ins to make, the sound to open, made
    // assets to keep. One piece a call; whether more remain.
    bool idleWork() const;
    bool idlePiece();

    platform::Log log_;
    // The player's language, shared by the engine and the services that show texts of their own.
    std::shared_ptr<platform::TextCatalog> texts_ = std::make_shared<platform::TextCatalog>();
    scenes::GameAssets assets_;
    scenes::DialogOverlay dialogs_;
    std::unique_ptr<platform::Clipboard> clipboard_;
    platform::DeferredAudioOutput* sound_ = nullptr;
    platform::web::WebAudioOutput* audio_ = nullptr;  // once the sound is open
    std::unique_ptr<platform::Engine> engine_;
    platform::web::WebPage page_;
    platform::web::WebKeys keys_;
    platform::web::WebWakeLock wakeLock_;
    platform::web::WebPictureInput pictures_{*texts_};
    platform::web::PageLanguage pageLanguage_{*texts_};
    platform::web::WebIdle keeper_{[this] { return idlePiece(); }};
    std::string startScene_;  // until it is loaded
    double startBy_ = -1.0;
    double lastMs_ = -1.0;
    bool wasVisible_ = true;
    bool firstFrame_ = true;
    std::vector<double> stepTimes_;
    std::string text_;  // the last answer handed to the page
};

}  // namespace zenvi::app
