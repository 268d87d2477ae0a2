// Resolving the data folder and save file.
#include "platform/data_dir.h"

#include <cstdlib>
#include <utility>

namespace zenvi::platform {
namespace {

// Picks the data folder and the save file from command-line options and environment values.
// dataDirInputsFromEnvironment collects these into one struct, and resolveDataDir decides from
// that struct alone, without reading the environment or touching the disk. nonEmptyPath filters
// each setting, so an empty one falls through to the next source.
constexpr const char* kFolderName = "zenvi-puzzles";
constexpr const char* kSaveName = "save.db";

}  // namespace

std::optional<std::filesystem::path> nonEmptyPath(const std::optional<std::string>& value) {
    if (!value || value->empty()) return std::nullopt;
    return std::filesystem::path(*value);
}

std::optional<std::string> environmentVariable(const char* name) {
    const char* value = std::getenv(name);
    if (value == nullptr) return std::nullopt;
    // Copied at once, because a later change to the environment may invalidate the pointer getenv
    // returned.
    return std::string(value);
}

DataDirChoice resolveDataDir(const DataDirInputs& inputs) {
    DataDirChoice choice;
    if (const auto dir = nonEmptyPath(inputs.dataDirOption)) {
        choice.dataDir = *dir;
    } else if (const auto zenviDir = nonEmptyPath(inputs.envZenviDataDir)) {
        choice.dataDir = *zenviDir;
    } else if (const auto xdg = nonEmptyPath(inputs.envXdgDataHome); xdg && xdg->is_absolute()) {
        // A relative XDG_DATA_HOME is invalid by the XDG rules and must be ignored.
        choice.dataDir = *xdg / kFolderName;
    } else if (const auto home = nonEmptyPath(inputs.envHome)) {
        choice.dataDir = *home / ".local" / "share" / kFolderName;
    } else {
        choice.dataDir = ".";
        choice.warning =
            "Neither XDG_DATA_HOME nor HOME is set: keeping the game data in the current directory";
    }
    // A given save path is used as it stands, not joined to the data folder: with the folder /a,
    // "b.db" stays relative to the current directory, while no option gives /a/save.db.
    const auto save = nonEmptyPath(inputs.saveOption);
    choice.saveFile = save ? *save : choice.dataDir / kSaveName;
    return choice;
}

DataDirInputs dataDirInputsFromEnvironment(std::optional<std::string> dataDirOption,
                                           std::optional<std::string> saveOption) {
    return DataDirInputs{std::move(dataDirOption), std::move(saveOption), environmentVariable("ZENVI_DATA_DIR"),
                         environmentVariable("XDG_DATA_HOME"), environmentVariable("HOME")};
}

}  // namespace zenvi::platform
