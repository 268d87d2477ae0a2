// Where the player's pictures lie: the pictures folder as xdg-user-dirs names it, the home folder, and what a
// folder holds that the game can show (subfolders and picture files, hidden ones left out).
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/text_catalog.h"

namespace zenvi::own {

// Everything the start folders depend on; an absent variable is std::nullopt and an empty one counts as unset.
struct FolderInputs {
    std::optional<std::string> envXdgPicturesDir;  // XDG_PICTURES_DIR
    std::optional<std::string> envXdgConfigHome;   // XDG_CONFIG_HOME
    std::optional<std::string> envHome;            // HOME
};

// Fills the inputs from the process environment.
FolderInputs folderInputsFromEnvironment();

// The file xdg-user-dirs writes: $XDG_CONFIG_HOME/user-dirs.dirs, else ~/.config/user-dirs.dirs; none
// without either.
std::optional<std::filesystem::path> userDirsFile(const FolderInputs& inputs);

// The pictures folder a user-dirs.dirs text names: XDG_PICTURES_DIR="$HOME/Bilder" or ="/abs/path", the
// value in double quotes with backslash escapes; the last such line wins. None when the text names none
// (or names it in a form xdg-user-dirs never writes).
std::optional<std::filesystem::path> picturesDirFromUserDirs(std::string_view text, std::string_view home);

// One of the folders the picture browser offers to start from.
struct StartPlace {
    std::string label;  // for the player, in the game's default language: "Картинки", "Домой"
    std::filesystem::path folder;
    std::string_view labelId = {};  // the label's text id, for the player's language; empty: only the label
};

// The pictures folder ($XDG_PICTURES_DIR when absolute, else what userDirsText names, else ~/Pictures) and
// the home folder, in that order; the same folder is offered once.
std::vector<StartPlace> startPlaces(const FolderInputs& inputs, std::optional<std::string_view> userDirsText);

// The start places of this machine: the environment and user-dirs.dirs read, folders that do not exist
// left out.
std::vector<StartPlace> startPlacesHere();

// True for a file name the game can decode: .png, .jpg, .jpeg, .webp in any case.
bool isPictureName(std::string_view name);

enum class EntryKind { Folder, Picture };

struct FolderEntry {
    std::string name;  // as the file system spells it
    std::filesystem::path path;
    EntryKind kind = EntryKind::Folder;
};

// What a folder holds for the browser, folders first, then pictures, each by name regardless of case.
struct FolderListing {
    std::vector<FolderEntry> entries;
    bool cutShort = false;  // more entries than the limit; the rest are left out
    std::string problem;    // for the player when the folder cannot be read; entries are empty then
};

// The most entries a listing keeps: a folder of tens of thousands of files must not stall the game.
inline constexpr std::size_t kMaxListedEntries = 3000;

// Lists the folder: hidden entries (a leading dot) and files that are not pictures are left out, entries
// that cannot be examined are skipped, links are followed. The problem is said in the catalogue's language;
// without one, in the game's default language.
FolderListing listFolder(const std::filesystem::path& folder, const platform::TextCatalog& words,
                         std::size_t limit = kMaxListedEntries);
FolderListing listFolder(const std::filesystem::path& folder, std::size_t limit = kMaxListedEntries);

// What the player typed into the path field as a path: surrounding spaces and quotes gone, a leading "~"
// meaning the home folder, a "file://" prefix dropped; relative paths count from the home folder.
std::filesystem::path typedPath(std::string_view typed, std::string_view home);

// The folder above, or none at the root.
std::optional<std::filesystem::path> parentFolder(const std::filesystem::path& folder);

}  // namespace zenvi::own
