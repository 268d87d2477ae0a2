// Where the game keeps its data folder and save file, from the command line and the environment.
#pragma once

#include <filesystem>
#include <optional>
#include <string>

namespace zenvi::platform {

// Everything the choice depends on; an absent value is std::nullopt.
struct DataDirInputs {
    std::optional<std::string> dataDirOption;    // --data-dir DIR
    std::optional<std::string> saveOption;       // --save PATH
    std::optional<std::string> envZenviDataDir;  // ZENVI_DATA_DIR
    std::optional<std::string> envXdgDataHome;   // XDG_DATA_HOME
    std::optional<std::string> envHome;          // HOME
};

struct DataDirChoice {
    std::filesystem::path dataDir;
    std::filesystem::path saveFile;
    // Set when no usable folder was found and the current directory is used; worth a log line.
    std::optional<std::string> warning;
};

// The folder, in order: --data-dir, ZENVI_DATA_DIR, $XDG_DATA_HOME/zenvi-puzzles (only when absolute),
// ~/.local/share/zenvi-puzzles, else the current directory. An empty value counts as unset.
// The save file is --save when given, else save.db in the folder.
DataDirChoice resolveDataDir(const DataDirInputs& inputs);

// The value of an environment variable, or nothing when it is unset.
std::optional<std::string> environmentVariable(const char* name);
// A path from a setting, or nothing when it is unset or empty (shells commonly leave empty variables).
std::optional<std::filesystem::path> nonEmptyPath(const std::optional<std::string>& value);

// Fills the inputs from the process environment, with the options the command line gave.
DataDirInputs dataDirInputsFromEnvironment(std::optional<std::string> dataDirOption,
                                           std::optional<std::string> saveOption);

}  // namespace zenvi::platform
