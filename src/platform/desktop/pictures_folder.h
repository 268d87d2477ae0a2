// Where desktop screenshots go, under which names, and whether a path lies in that folder.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/safe_file_stem.h"  // the file names, shared with the browser

namespace zenvi::platform::desktop {

// Everything the folder depends on; an absent variable is std::nullopt and an empty one counts as unset.
struct PicturesFolderInputs {
    std::optional<std::string> envXdgPicturesDir;  // XDG_PICTURES_DIR
    std::optional<std::string> envHome;            // HOME
};

// $XDG_PICTURES_DIR/Zenvi Puzzles when that is an absolute path, else $HOME/Pictures/Zenvi Puzzles, else
// "Zenvi Puzzles" in the current directory.
std::filesystem::path screenshotFolder(const PicturesFolderInputs& inputs);

// Fills the inputs from the process environment.
PicturesFolderInputs picturesFolderInputsFromEnvironment();

// True when the file exists and its canonical path (links followed) lies inside the canonical folder.
bool isInsideFolder(const std::filesystem::path& file, const std::filesystem::path& folder);

}  // namespace zenvi::platform::desktop
