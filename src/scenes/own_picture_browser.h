// The desktop's picture browser: the player's folders, a page of subfolders and picture thumbnails, and a
// path field for anything else; a chosen picture waits in the inbox and the crop screen frames it.
#pragma once

#include <filesystem>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "own/picture_folders.h"
#include "own/thumbnails.h"
#include "platform/scene.h"
#include "scenes/own_scene_names.h"

namespace zenvi::scenes {

class GameAssets;

// Where the collection's "Добавить" leads on the desktop.
inline constexpr std::string_view kPictureBrowserScene = "PictureBrowser";

// What the browser needs from the machine it runs on.
struct PictureBrowserSetup {
    // The folders offered to start from; the first is shown first.
    std::function<std::vector<own::StartPlace>()> places = own::startPlacesHere;
    // Reads a picture file (the thumbnails' workers call it too).
    own::ThumbnailMaker::Decoder decode;
    // The home folder, for "~" in the path field.
    std::string home;
    int thumbnailThreads = 2;
};

void buildPictureBrowserScene(platform::Scene& scene, GameAssets& assets, const PictureBrowserSetup& setup);

}  // namespace zenvi::scenes
