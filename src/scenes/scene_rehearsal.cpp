// A scene built for show: a headless engine of its own, so nothing of the running game is touched.
#include "scenes/scene_rehearsal.h"

#include "platform/engine.h"
#include "scenes/game_assets.h"
#include "scenes/scene_catalog.h"

namespace zenvi::scenes {
namespace {

// Long enough for what the scene's parts ask for as they start, short of any animation's end.
constexpr int kRehearsedFrames = 2;
constexpr float kFrameSeconds = 1.0f / 60.0f;

ShelfSetup rehearsalShelf() {
    ShelfSetup setup;
    setup.workers = 0;
    setup.rehearsal = true;
    return setup;
}

}  // namespace

std::vector<std::string> rehearsedKeys(std::string_view sceneName) {
    GameAssets assets(rehearsalShelf());
    platform::Engine engine;
    registerScenes(engine.sceneRegistry(), assets);
    if (!engine.loadSceneNow(sceneName)) return {};
    for (int frame = 0; frame < kRehearsedFrames; ++frame) engine.step(kFrameSeconds);
    return assets.shelf().asked();
}

}  // namespace zenvi::scenes
