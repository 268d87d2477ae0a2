// Building the engine for the page: canvas drawing, localStorage, WebAudio and the browser's services.
#include "app/web/web_game.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "app/scene_dump.h"
#include "platform/deferred_audio.h"
#include "platform/draw_list.h"
#include "platform/entropy_seed.h"
#include "platform/log_text.h"
#include "platform/platform_texts.h"
#include "platform/web/canvas_renderer.h"
#include "platform/web/indexed_db_cache.h"
#include "platform/web/local_storage_store.h"
#include "platform/web/web_audio.h"
#include "platform/web/web_announcer.h"
#include "platform/web/web_services.h"
#include "puzzle/puzzle_key.h"
#include "scenes/jigsaw_scene.h"
#include "app/web/web_picture_shelf.h"
#include "own/own_pictures.h"
#include "scenes/own_scene_names.h"
#include "scenes/rewarded_video_player.h"
#include "scenes/scene_catalog.h"
#include "text/language.h"

namespace zenvi::app {
namespace {

// A stall (a background tab that still got a frame, a debugger) counts as one long frame, not a jump.
constexpr double kLongestFrameMs = 250.0;
// The browser's asset cache: about 30 of the largest pictures, well inside what browsers grant a page.
constexpr std::uint64_t kKeptBytes = 128ull << 20;
// Reading the first scene's assets takes tens of milliseconds; a store slower than this is not waited for.
constexpr double kStartWaitMs = 600.0;

scenes::ShelfSetup webShelf() {
    scenes::ShelfSetup setup = scenes::GameAssets::defaultSetup();
    setup.store = std::make_shared<platform::web::IndexedDbCache>("zenvi-assets", kKeptBytes);
    setup.standIns = true;
    return setup;
}

// Navigation to the first frame, for the page's figures; and the page's cue to fetch the rest of the code.
EM_JS(void, zenvi_game_first_frame_shown, (), {
    Module.zenvi.firstFrameMs = performance.now();
    if (Module.zenvi.firstFrameShown) Module.zenvi.firstFrameShown();
});

EM_JS(void, zenvi_game_console, (int error, const char* text), {
    (error ? console.error : console.log)(UTF8ToString(text));
});

// A puzzle is looked at for long stretches without a touch; the menus may let the phone sleep.
bool keepsScreenAwake(std::string_view scene) {
    return puzzle::PuzzleKey::parse(scene).has_value() || scene == scenes::kJigsawScene;
}

void writeToConsole(const platform::LogLine& line) {
    zenvi_game_console(line.level == platform::LogLevel::Error ? 1 : 0, platform::formatLogLine(line).c_str());
}

}  // namespace

WebGame::WebGame(const WebOptions& options) : assets_(webShelf()) {
    namespace web = platform::web;
    log_.addSink(writeToConsole);
    clipboard_ = std::make_unique<web::WebClipboard>(log_);
    platform::EngineSetup setup;
    setup.texts = texts_;
    setup.seed = options.seed ? *options.seed : platform::entropySeed();
    setup.store = std::make_unique<web::LocalStorageStore>(log_);
    // Assets are kept as the game plays, so a page without a save of the game has none to read ahead: its
    // first scene starts without rehearsing what it will ask for or waiting for the database.
    const bool played = !setup.store->entries().empty();
    auto renderer = std::make_unique<web::CanvasRenderer>();
    web::CanvasRenderer& canvas = *renderer;
    setup.renderer = std::move(renderer);
    // Opening the sound costs this thread tens of milliseconds (a tenth of a second in some browsers): it opens
    // after the first frame, and before the player's first gesture could start it, the voices wait.
    auto audio = std::make_unique<platform::DeferredAudioOutput>(
        [this]() -> std::unique_ptr<platform::AudioOutput> {
            auto opened = std::make_unique<web::WebAudioOutput>(log_);
            audio_ = opened.get();
            if (!wasVisible_) audio_->setPageVisible(false);
            return opened;
        },
        platform::DeferredAudioOutput::WhenAsked{});
    sound_ = audio.get();
    setup.audioOutput = std::move(audio);
    auto videos = std::make_unique<scenes::RewardedVideoPlayer>(options.videos);
    scenes::RewardedVideoPlayer& videoPlayer = *videos;
    setup.services.rewardedVideo = std::move(videos);
    setup.services.shareSheet = std::make_unique<web::WebShareSheet>(
        log_, *texts_, [&canvas] { return canvas.captureScreen(); }, *clipboard_, dialogs_);
    setup.services.linkOpener = std::make_unique<web::WebLinkOpener>(log_, *texts_, *clipboard_, dialogs_);
    setup.services.reachability = std::make_unique<web::WebReachability>();
    setup.services.analytics = std::make_unique<web::ConsoleAnalytics>(log_, options.analytics);
    setup.services.announcer = std::make_unique<web::WebAnnouncer>();
    setup.services.prefersReducedMotion = web::browserPrefersReducedMotion();
    setup.services.systemLanguages = web::browserLanguages();
    engine_ = std::make_unique<platform::Engine>(std::move(setup));
    engine_->log().addSink(writeToConsole);
    speakFirstLanguage(options.language);
    videoPlayer.attach(*engine_, assets_);
    dialogs_.attach(*engine_, assets_);
    own::OwnPictures& ownPictures = assets_.ownPictures();
    ownPictures.setShelf(std::make_unique<WebPictureShelf>());
    ownPictures.pagePicker = [this] { pictures_.choose(); };
    scenes::registerScenes(engine_->sceneRegistry(), assets_);
    engine_->setScenePreparer([this](std::string_view name) { assets_.prepare(name); });
    // What the menu's first frame does not show is made afterwards; what a frame shows is made before it.
    engine_->setDrawPreparer([this](platform::Scene& scene) {
        if (assets_.shelf().standIns() > 0) assets_.shelf().makeShown(platform::buildDrawList(scene, engine_->camera()));
    });
    startScene_ = options.startScene.empty() ? std::string(scenes::kStartScene) : options.startScene;
    if (played) assets_.prepare(startScene_);
    // With nothing to read first, the scene is built now rather than in the first animation frame.
    started(emscripten_get_now());
}

bool WebGame::started(double nowMs) {
    if (startScene_.empty()) return true;
    if (startBy_ < 0.0) startBy_ = nowMs + kStartWaitMs;
    if (assets_.shelf().fetching() && nowMs < startBy_) return false;
    const std::string start = std::exchange(startScene_, {});
    if (!engine_->loadSceneNow(start)) {
        log_.error("There is no scene named \"" + start + "\"; starting from the beginning");
        engine_->loadSceneNow(scenes::kStartScene);
    }
    return true;
}

WebGame::~WebGame() { engine_.reset(); }

void WebGame::speakFirstLanguage(const std::string& asked) {
    if (!asked.empty()) {
        if (const std::optional<text::Language> language = text::parseLanguage(asked)) {
            text::speak(engine_->texts(), *language);
        } else {
            log_.info("The address asks for the language " + platform::quotedForLog(asked) +
                      ", which the game does not speak; ignored");
        }
    }
    text::texts(*engine_);
    pageLanguage_.follow();
}

void WebGame::frame(double nowMs) {
    const bool visible = page_.visible();
    if (visible != wasVisible_) {
        wasVisible_ = visible;
        if (audio_ != nullptr) audio_->setPageVisible(visible);
        lastMs_ = -1.0;  // the time away is not game time
    }
    if (!visible || !started(nowMs)) return;
    const platform::Vec2 design{static_cast<float>(engine_->screen().width()), static_cast<float>(engine_->screen().height())};
    page_.fit(design);
    page_.paintSurround(engine_->camera().backgroundColor);
    page_.deliverPointer(engine_->input(), design);
    keys_.deliver(engine_->input());
    takePicture();
    pageLanguage_.follow();
    // An animation frame's time is when the frame began, which may be before a first frame drawn outside one.
    const double elapsedMs = lastMs_ < 0.0 ? 1000.0 / 60.0 : std::clamp(nowMs - lastMs_, 0.0, kLongestFrameMs);
    lastMs_ = nowMs;
    const double before = emscripten_get_now();
    engine_->step(static_cast<float>(elapsedMs / 1000.0));
    stepTimes_.push_back(emscripten_get_now() - before);
    wakeLock_.keepAwake(keepsScreenAwake(engine_->scene().name()));
    if (std::exchange(firstFrame_, false)) zenvi_game_first_frame_shown();
    if (idleWork()) keeper_.wake();
}

void WebGame::takePicture() {
    std::optional<platform::web::PagePicture> taken = pictures_.take();
    if (!taken) return;
    if (!taken->error.empty()) {
        const platform::TextCatalog& words = *texts_;
        dialogs_.present({std::string(words.text(platform::kPictureRefusedTitle)), taken->error,
                          std::string(words.text(platform::kPictureRefusedDismiss))});
        return;
    }
    assets_.ownPictures().inbox().put({taken->width, taken->height, std::move(taken->rgba)}, taken->name);
    engine_->loadScene(scenes::kOwnCropScene);
}

void WebGame::visibilityChanged(bool visible) {
    engine_->services().focus.deliver(visible ? platform::FocusChange::Regained : platform::FocusChange::Lost);
}

void WebGame::pageLeft() { engine_->quit(); }

const std::string& WebGame::dump() {
    text_ = dumpScene(*engine_);
    return text_;
}

bool WebGame::idleWork() const {
    const scenes::AssetShelf& shelf = assets_.shelf();
    return shelf.unkept() > 0 || shelf.readsAhead() || shelf.standIns() > 0 || !sound_->open();
}

bool WebGame::idlePiece() {
    scenes::AssetShelf& shelf = assets_.shelf();
    if (shelf.readsAhead()) return shelf.readOneAhead() || idleWork();
    // The music first: the sound opens once what its voices play is made.
    if (shelf.musicStandsIn()) return shelf.makeOneStandIn() || idleWork();
    if (!sound_->open()) {
        sound_->openNow();
        return idleWork();
    }
    if (shelf.makeOneStandIn()) return true;
    return shelf.keepOne() > 0;
}

const std::string& WebGame::assetFigures() {
    // What stands in is not made yet, so not kept either.
    const std::size_t unkept = assets_.shelf().unkept() + assets_.shelf().standIns();
    text_ = "{\"made\":" + std::to_string(assets_.shelf().madeOnMainThread()) +
            ",\"unkept\":" + std::to_string(unkept) + "}";
    return text_;
}

const std::string& WebGame::takeFrameStats() {
    std::vector<double> times = std::exchange(stepTimes_, {});
    std::sort(times.begin(), times.end());
    double sum = 0.0;
    for (const double t : times) sum += t;
    const auto at = [&times](double share) {
        return times.empty() ? 0.0 : times[std::min(times.size() - 1, static_cast<std::size_t>(share * static_cast<double>(times.size())))];
    };
    text_ = "{\"frames\":" + std::to_string(times.size()) +
            ",\"mean\":" + std::to_string(times.empty() ? 0.0 : sum / static_cast<double>(times.size())) +
            ",\"p95\":" + std::to_string(at(0.95)) + ",\"max\":" + std::to_string(times.empty() ? 0.0 : times.back()) + "}";
    return text_;
}

}  // namespace zenvi::app
