// Where desktop screenshots go, under which names, and whether a path lies in that folder.
#include "platform/desktop/pictures_folder.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>

#include "platform/data_dir.h"

namespace zenvi::platform::desktop {
namespace {

constexpr const char* kFolderName = "Zenvi Puzzles";

}  // namespace

std::filesystem::path screenshotFolder(const PicturesFolderInputs& inputs) {
    // A relative XDG_PICTURES_DIR is invalid by the XDG rules and must be ignored.
    if (const auto pictures = nonEmptyPath(inputs.envXdgPicturesDir); pictures && pictures->is_absolute())
        return *pictures / kFolderName;
    if (const auto home = nonEmptyPath(inputs.envHome)) return *home / "Pictures" / kFolderName;
    return kFolderName;
}

PicturesFolderInputs picturesFolderInputsFromEnvironment() {
    return PicturesFolderInputs{environmentVariable("XDG_PICTURES_DIR"), environmentVariable("HOME")};
}

bool isInsideFolder(const std::filesystem::path& file, const std::filesystem::path& folder) {
    std::error_code ec;
    const std::filesystem::path canonicalFile = std::filesystem::canonical(file, ec);
    if (ec) return false;
    const std::filesystem::path canonicalFolder = std::filesystem::canonical(folder, ec);
    if (ec) return false;
    const auto [folderEnd, fileAt] =
        std::mismatch(canonicalFolder.begin(), canonicalFolder.end(), canonicalFile.begin(), canonicalFile.end());
    return folderEnd == canonicalFolder.end() && fileAt != canonicalFile.end();
}

}  // namespace zenvi::platform::desktop
