// The desktop-only scenes, registered with the machine's folders and the picture decoders.
#include "app/desktop_scenes.h"

#include <string>

#include "own/picture_decode.h"
#include "platform/data_dir.h"
#include "scenes/every_scene.h"
#include "scenes/own_picture_browser.h"

namespace zenvi::app {

void registerDesktopScenes(platform::SceneRegistry& registry, scenes::GameAssets& assets, bool headless) {
    scenes::PictureBrowserSetup browser;
    browser.decode = [](const std::filesystem::path& file) { return own::decodePictureFile(file); };
    // Without HOME in the environment the browser gets an empty path.
    browser.home = platform::environmentVariable("HOME").value_or("");
    browser.thumbnailThreads = headless ? 0 : 2;
    // The builder is stored in the registry and can run after this function has returned, so it
    // holds its own copy of the local setup. The assets are held by reference.
    registry.add(std::string(scenes::kPictureBrowserScene),
                 scenes::withEverySceneParts([&assets, browser](platform::Scene& scene) {
                     scenes::buildPictureBrowserScene(scene, assets, browser);
                 }));
}

}  // namespace zenvi::app
