// The scenes only the desktop game has: the picture browser, which reads the player's folders and files.
#pragma once

#include "platform/scene.h"

namespace zenvi::scenes {
class GameAssets;
}

namespace zenvi::app {

// Adds them beside the game's scenes (scenes::registerScenes); the assets must outlive the registry. A
// headless run makes the browser's thumbnails on its own thread, frame by frame, so that runs repeat.
void registerDesktopScenes(platform::SceneRegistry& registry, scenes::GameAssets& assets, bool headless);

}  // namespace zenvi::app
