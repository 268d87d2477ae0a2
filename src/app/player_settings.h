// The player's settings file, settings.ini in the data folder: "key = value" lines; a line starting with
// '#' is a comment.
//   store_link = https://…   the game's page in the store (rate it)
//   maker_link = https://…   the maker's page in the store
//   analytics  = on | off    whether usage events are collected at all
//   language   = ru | en     the game's language (absent: the system's locale); the settings panel writes it
// A missing file leaves every default; a line that cannot be used (a link that is not http or https with a
// host among them) is named in one message and skipped, its default holding. Only a regular file of at most
// 1 MiB is read; a UTF-8 byte-order mark at its start is skipped.
#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace zenvi::app {

inline constexpr std::string_view kSettingsFileName = "settings.ini";

struct PlayerSettings {
    std::string storeLink;  // empty: the game's own default
    std::string makerLink;  // empty: the game's own default
    bool analytics = true;
    std::optional<std::string> language;  // "ru" or "en"; none: the system's locale decides
};

struct ReadSettings {
    PlayerSettings settings;
    std::vector<std::string> problems;  // "settings.ini:3: …", one a skipped line
};

// Reads the text of a settings file; `fileName` names it in the problems.
ReadSettings parseSettings(std::string_view text, std::string_view fileName);
// Reads the file; one that does not exist gives the defaults and no problem.
ReadSettings readSettingsFile(const std::filesystem::path& file);

// The text of a settings file with `key = value` in place of the key's lines (the first one kept, later
// ones dropped) or added at the end; every other line, comment and unknown key stays as it was.
std::string withSetting(std::string_view text, std::string_view key, std::string_view value);
// Writes `key = value` into the file that way, whole or not at all; false (and the file as it was) when the
// file cannot be read or written.
bool keepSetting(const std::filesystem::path& file, std::string_view key, std::string_view value);

}  // namespace zenvi::app
