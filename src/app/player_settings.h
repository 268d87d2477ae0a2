// The player's settings file, settings.ini in the data folder: "key = value" lines; a line starting with
// '#' is a comment.
//   store_link = https://…   the game's page in the store (rate it)
//   maker_link = https://…   the maker's page in the store
//   analytics  = on | off    whether usage events are collected at all
// A missing file leaves every default; a line that cannot be used (a link that is not http or https with a
// host among them) is named in one message and skipped, its default holding. Only a regular file of at most
// 1 MiB is read; a UTF-8 byte-order mark at its start is skipped.
#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

namespace zenvi::app {

inline constexpr std::string_view kSettingsFileName = "settings.ini";

struct PlayerSettings {
    std::string storeLink;  // empty: the game's own default
    std::string makerLink;  // empty: the game's own default
    bool analytics = true;
};

struct ReadSettings {
    PlayerSettings settings;
    std::vector<std::string> problems;  // "settings.ini:3: …", one a skipped line
};

// Reads the text of a settings file; `fileName` names it in the problems.
ReadSettings parseSettings(std::string_view text, std::string_view fileName);
// Reads the file; one that does not exist gives the defaults and no problem.
ReadSettings readSettingsFile(const std::filesystem::path& file);

}  // namespace zenvi::app
