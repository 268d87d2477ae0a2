// Building the engine for a run: SQLite save, software renderer with DejaVu text, SDL sound or none.
#include "app/game_session.h"

#include <cstdlib>

#include "app/desktop_scenes.h"
#include "own/folder_shelf.h"
#include "own/picture_arrivals.h"
#include "own/picture_decode.h"
#include "platform/cache_dir.h"
#include "platform/deferred_audio.h"
#include "platform/entropy_seed.h"
#include "platform/freetype/freetype_text.h"
#include "platform/file_cache.h"
#include "platform/desktop/desktop_share_sheet.h"
#include "platform/desktop/jsonl_analytics.h"
#include "platform/desktop/link_opener.h"
#include "platform/desktop/network_reachability.h"
#include "platform/desktop/pictures_folder.h"
#include "platform/sdl/sdl_audio.h"
#include "platform/sdl/sdl_clipboard.h"
#include "platform/sqlite/sqlite_store.h"
#include "core/scene_names.h"
#include "scenes/dialog_overlay.h"
#include "scenes/game_assets.h"
#include "scenes/own_picture_browser.h"
#include "scenes/own_scene_names.h"
#include "scenes/rewarded_video_player.h"
#include "scenes/save_notice.h"
#include "scenes/scene_catalog.h"
#include "scenes/showcase_catalog.h"
#include "scenes/statistics_scene.h"
#include "text/language.h"

namespace zenvi::app {

namespace {

// The desktop's asset cache: about 90 of the largest pictures.
constexpr std::uint64_t kCacheBytes = 384ull << 20;

std::optional<std::string> environment(const char* name) {
    const char* const value = std::getenv(name);
    return value ? std::optional<std::string>(value) : std::nullopt;
}

std::shared_ptr<platform::TextRasterizer> openFonts(platform::Log& log) {
    using platform::freetype::FreeTypeTextRasterizer;
    std::string error;
    auto fonts = FreeTypeTextRasterizer::open(FreeTypeTextRasterizer::defaultFont(false),
                                              FreeTypeTextRasterizer::defaultFont(true), &error);
    if (!fonts) log.error("Texts will not be drawn: " + error);
    return fonts;
}

// A dropped photo is decoded off the main thread (62–122 ms for 12 megapixels), one at a time.
constexpr int kDropDecodeThreads = 1;

// A dropped picture may take the player from the menus' pages at once, never from a puzzle in play.
bool leavesForAPicture(std::string_view scene) {
    constexpr std::string_view kMenuPages[] = {core::kMenuScene,         scenes::kOwnPicturesScene,
                                               scenes::kPictureBrowserScene, own::kOwnCropScene,
                                               scenes::kStatisticsScene, scenes::kShowcaseMenuScene};
    for (const std::string_view page : kMenuPages)
        if (scene == page) return true;
    return scene.starts_with("Levels");
}

}  // namespace

void GameSession::addDesktopServices(const SessionSettings& settings, platform::Services& services) {
    namespace desktop = platform::desktop;
    dialogs_ = std::make_unique<scenes::DialogOverlay>();
    if (settings.headless) {
        clipboard_ = std::make_unique<platform::MemoryClipboard>();
    } else {
        clipboard_ = std::make_unique<platform::sdl::SdlClipboard>(appLog_);
    }
    desktop::DesktopShareSheet::FolderOpener openFolder;
    if (settings.headless) {
        services.linkOpener = std::make_unique<desktop::LoggingLinkOpener>(appLog_);
    } else {
        auto opener = std::make_unique<desktop::SystemLinkOpener>(appLog_, *texts_, *clipboard_, *dialogs_);
        openFolder = [&system = *opener](const std::filesystem::path& folder) { system.openFolder(folder); };
        services.linkOpener = std::move(opener);
    }
    services.shareSheet = std::make_unique<desktop::DesktopShareSheet>(
        appLog_, *texts_, desktop::screenshotFolder(desktop::picturesFolderInputsFromEnvironment()),
        [this] { return renderer_->captureScreen(); }, *clipboard_, *dialogs_, &platform::screenshotTimestampNow,
        std::move(openFolder));
    services.reachability = std::make_unique<desktop::InterfaceReachability>();
    // Without a data folder there is nowhere of the player's to write events.
    const bool collect = settings.player.analytics && !settings.dataDir.empty();
    services.analytics = std::make_unique<desktop::JsonLinesAnalytics>(settings.dataDir / "analytics.jsonl", appLog_, collect);
    services.storeLinks = {settings.player.storeLink, settings.player.makerLink};
    addLanguageServices(settings, services);
}

void GameSession::addLanguageServices(const SessionSettings& settings, platform::Services& services) {
    services.systemLanguages = {text::effectiveLocale(environment("LC_ALL"), environment("LC_MESSAGES"),
                                                      environment("LANG"))};
    if (settings.settingsFile.empty()) return;
    services.keepLanguage = [this, file = settings.settingsFile](std::string_view code) {
        if (keepSetting(file, "language", code)) return true;
        appLog_.error(file.string() + ": could not be written, so the language chosen lasts for this run only");
        return false;
    };
}

GameSession::GameSession(const SessionSettings& settings, platform::LogSink sink) {
    appLog_.addSink(sink);
    scenes::ShelfSetup shelf;
    if (const auto folder = platform::resolveCacheDir(platform::cacheDirInputsFromEnvironment()))
        shelf.store = std::make_shared<platform::FileCache>(*folder, kCacheBytes);
    assets_ = std::make_unique<scenes::GameAssets>(std::move(shelf));
    // Without a data folder the player's pictures last for the run only.
    if (!settings.dataDir.empty())
        assets_->ownPictures().setShelf(std::make_unique<own::FolderShelf>(settings.dataDir / "pictures"));
    platform::EngineSetup setup;
    setup.texts = texts_;
    auto store = platform::SqliteStore::open(settings.saveFile, appLog_);
    const platform::SaveOutcome saveOutcome = store->outcome();
    setup.store = std::move(store);
    auto renderer = std::make_unique<platform::SoftwareRenderer>(openFonts(appLog_));
    renderer_ = renderer.get();
    // A window lays a fade over its own pixels; a headless frame keeps every item painted in.
    renderer->setVeilsApart(!settings.headless);
    setup.renderer = std::move(renderer);
    // The device opens in the background: probing for one must not hold back the first frame.
    if (settings.withSound)
        setup.audioOutput = std::make_unique<platform::DeferredAudioOutput>(
            [this, gate = settings.soundMayOpen]() -> std::unique_ptr<platform::AudioOutput> {
                if (gate.valid() && !gate.get()) return nullptr;
                return platform::sdl::openSdlAudio(appLog_);
            });
    // Without --seed every start is shuffled afresh; with it a run repeats exactly.
    setup.seed = settings.seed ? *settings.seed : platform::entropySeed();
    // The videos play over the engine's scene, so the player is given the engine once it exists.
    auto videos = std::make_unique<scenes::RewardedVideoPlayer>(settings.withVideos);
    scenes::RewardedVideoPlayer& videoPlayer = *videos;
    setup.services.rewardedVideo = std::move(videos);
    addDesktopServices(settings, setup.services);
    engine_ = std::make_unique<platform::Engine>(std::move(setup));
    if (settings.language)
        if (const std::optional<text::Language> language = text::parseLanguage(*settings.language))
            text::speak(engine_->texts(), *language);
    videoPlayer.attach(*engine_, *assets_);
    dialogs_->attach(*engine_, *assets_);
    engine_->log().addSink(std::move(sink));
    scenes::registerScenes(engine_->sceneRegistry(), *assets_);
    registerDesktopScenes(engine_->sceneRegistry(), *assets_, settings.headless);
    scenes::showOnFirstMenu(*engine_, *dialogs_, scenes::saveNotice(saveOutcome));
    engine_->setScenePreparer([assets = assets_.get()](std::string_view name) { assets->prepare(name); });
    arrivals_ = std::make_unique<own::PictureArrivals>(
        *engine_, assets_->ownPictures().inbox(), *dialogs_,
        [](const std::filesystem::path& file) { return own::decodePictureFile(file); }, leavesForAPicture,
        kDropDecodeThreads);
    for (const std::filesystem::path& file : settings.offeredPictures) arrivals_->offer(file);
}

GameSession::~GameSession() {
    arrivals_.reset();
    engine_.reset();
}

}  // namespace zenvi::app
