// Resolving the data folder and save file.
#include "platform/data_dir.h"

#include <cstdlib>
#include <utility>

namespace zenvi::platform {
namespace {

constexpr const char* kFolderName = "zenvi-puzzles";
constexpr const char* kSaveName = "save.db";

// An empty variable is as good as none, as shells commonly leave them.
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

DataDirChoice resolveDataDir(const DataDirInputs& inputs) {
    DataDirChoice choice;
    if (const auto dir = nonEmpty(inputs.dataDirOption)) {
        choice.dataDir = *dir;
    } else if (const auto zenviDir = nonEmpty(inputs.envZenviDataDir)) {
        choice.dataDir = *zenviDir;
    } else if (const auto xdg = nonEmpty(inputs.envXdgDataHome); xdg && xdg->is_absolute()) {
        // A relative XDG_DATA_HOME is invalid by the XDG rules and must be ignored.
        choice.dataDir = *xdg / kFolderName;
    } else if (const auto home = nonEmpty(inputs.envHome)) {
        choice.dataDir = *home / ".local" / "share" / kFolderName;
    } else {
        choice.dataDir = ".";
        choice.warning =
            "Neither XDG_DATA_HOME nor HOME is set: keeping the game data in the current directory";
    }
    const auto save = nonEmpty(inputs.saveOption);
    choice.saveFile = save ? *save : choice.dataDir / kSaveName;
    return choice;
}

DataDirInputs dataDirInputsFromEnvironment(std::optional<std::string> dataDirOption,
                                           std::optional<std::string> saveOption) {
    return DataDirInputs{std::move(dataDirOption), std::move(saveOption), environment("ZENVI_DATA_DIR"),
                         environment("XDG_DATA_HOME"), environment("HOME")};
}

}  // namespace zenvi::platform
