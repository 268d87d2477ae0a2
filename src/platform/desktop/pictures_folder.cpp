// Where desktop screenshots go, under which names, and whether a path lies in that folder.
#include "platform/desktop/pictures_folder.h"

#include <algorithm>
#include <cstdlib>
#include <system_error>

namespace zenvi::platform::desktop {
namespace {

constexpr const char* kFolderName = "Zenvi Puzzles";

std::optional<std::filesystem::path> nonEmpty(const std::optional<std::string>& value) {
    if (!value || value->empty()) return std::nullopt;
    return std::filesystem::path(*value);
}

std::optional<std::string> environment(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr) return std::nullopt;
    return std::string(value);
}

}  // namespace

std::filesystem::path screenshotFolder(const PicturesFolderInputs& inputs) {
    // A relative XDG_PICTURES_DIR is invalid by the XDG rules and must be ignored.
    if (const auto pictures = nonEmpty(inputs.envXdgPicturesDir); pictures && pictures->is_absolute())
        return *pictures / kFolderName;
    if (const auto home = nonEmpty(inputs.envHome)) return *home / "Pictures" / kFolderName;
    return kFolderName;
}

PicturesFolderInputs picturesFolderInputsFromEnvironment() {
    return PicturesFolderInputs{environment("XDG_PICTURES_DIR"), environment("HOME")};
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
