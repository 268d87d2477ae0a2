// A scene built for show: a headless engine of its own, so nothing of the running game is touched.
#include "scenes/scene_rehearsal.h"

#include "platform/engine.h"
#include "platform/headless/headless_driver.h"
#include "scenes/game_assets.h"
#include "scenes/scene_catalog.h"

namespace zenvi::scenes {
namespace {

// Long enough for what the scene's parts ask for as they start, short of any animation's end.
constexpr int kRehearsedFrames = 2;

ShelfSetup rehearsalShelf() {
    ShelfSetup setup;
    setup.cacheFolder = std::nullopt;
    setup.workers = 0;
    setup.rehearsal = true;
    return setup;
}

}  // namespace

std::vector<std::string> rehearsedKeys(std::string_view sceneName, RehearsalScreen screen) {
    GameAssets assets(rehearsalShelf());
    platform::Engine engine;
    engine.screen().setSize(screen.width, screen.height);
    platform::HeadlessDriver driver(engine);
    registerScenes(engine.sceneRegistry(), assets);
    if (!driver.load(sceneName)) return {};
    driver.runFor(1.0f, kRehearsedFrames);
    return assets.shelf().asked();
}

}  // namespace zenvi::scenes
