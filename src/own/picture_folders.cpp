// Where the player's pictures lie, and what a folder holds that the game can show.
#include "own/picture_folders.h"

#include <algorithm>
#include <cctype>
#include <system_error>

#include "platform/data_dir.h"
#include "platform/safe_file.h"
#include "text/default_words.h"
#include "text/text_ids.h"

namespace zenvi::own {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view kPicturesKey = "XDG_PICTURES_DIR";
// user-dirs.dirs holds a handful of short lines.
constexpr std::size_t kMaxUserDirsBytes = 64 * 1024;

// The result is a view into `text`, so it lives only as long as the text does.
std::string_view trimmed(std::string_view text, std::string_view what = " \t\r") {
    const std::size_t first = text.find_first_not_of(what);
    // Text made only of `what` has to leave here, because substr with npos as its start would
    // throw.
    if (first == std::string_view::npos) return {};
    return text.substr(first, text.find_last_not_of(what) - first + 1);
}

// The text between the first double quote and the last, backslash escapes undone; none without both quotes.
std::optional<std::string> quotedValue(std::string_view rest) {
    if (rest.empty() || rest.front() != '"') return std::nullopt;
    // Searching from the end keeps escaped quotes inside the value and drops whatever follows the
    // closing one.
    const std::size_t close = rest.find_last_of('"');
    // Position 0 is the opening quote itself, so there is no closing one.
    if (close == 0) return std::nullopt;
    const std::string_view inner = rest.substr(1, close - 1);
    std::string value;
    for (std::size_t i = 0; i < inner.size(); ++i) {
        // Skips the backslash and takes the next character as it is, so a\"b becomes a"b. A
        // backslash at the very end has nothing to escape and is kept.
        if (inner[i] == '\\' && i + 1 < inner.size()) ++i;
        value += inner[i];
    }
    return value;
}

// The path without the slashes at its end, the root kept.
fs::path withoutTrailingSlash(std::string path) {
    while (path.size() > 1 && path.back() == '/') path.pop_back();
    return path;
}

// "$HOME", "$HOME/…" or an absolute path; anything else xdg-user-dirs never writes.
std::optional<fs::path> folderOfValue(const std::string& value, std::string_view home) {
    constexpr std::string_view kHome = "$HOME";
    if (value.starts_with(kHome)) {
        const std::string rest = value.substr(kHome.size());
        // What follows must be empty or begin with a slash, so "$HOMEwork" is not mistaken for a
        // folder under home. Without a known home the value cannot be resolved.
        if (home.empty() || (!rest.empty() && rest.front() != '/')) return std::nullopt;
        // With home "/home/u", "$HOME/" becomes "/home/u/" and then "/home/u".
        return withoutTrailingSlash(std::string(home) + rest);
    }
    if (value.starts_with('/')) return withoutTrailingSlash(value);
    return std::nullopt;
}

// Appending an empty name gives both paths a slash at the end, so "/home/u" and "/home/u/" compare
// equal. Only the text is compared; links are not resolved.
bool sameFolder(const fs::path& a, const fs::path& b) { return (a / "").lexically_normal() == (b / "").lexically_normal(); }

std::string lowered(std::string_view text) {
    std::string out(text);
    // The lambda takes an unsigned char because tolower is undefined for negative values, which
    // bytes of UTF-8 names can be where char is signed.
    std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return out;
}

// Folders come first, then names without regard to case. The exact spelling breaks ties, so
// "A.png" and "a.png" always stand in the same order.
bool entryBefore(const FolderEntry& a, const FolderEntry& b) {
    if (a.kind != b.kind) return a.kind == EntryKind::Folder;
    const std::string la = lowered(a.name);
    const std::string lb = lowered(b.name);
    return la != lb ? la < lb : a.name < b.name;
}

// The kind of a directory entry worth showing, or none (links followed; anything unreadable skipped).
std::optional<EntryKind> shownKind(const fs::directory_entry& entry) {
    std::error_code ec;
    if (entry.is_directory(ec)) return EntryKind::Folder;
    // `ec` is tested twice: first for the directory check above, then for the regular-file check
    // made in this same condition.
    if (ec || !entry.is_regular_file(ec) || ec) return std::nullopt;
    if (!isPictureName(entry.path().filename().string())) return std::nullopt;
    return EntryKind::Picture;
}

std::string_view problemOf(const std::error_code& ec) {
    if (ec == std::errc::permission_denied) return text::OwnFolderNoAccess;
    if (ec == std::errc::no_such_file_or_directory) return text::OwnFolderMissing;
    if (ec == std::errc::not_a_directory) return text::OwnFolderNotFolder;
    return text::OwnFolderUnreadable;
}

StartPlace placeOf(std::string_view labelId, fs::path folder) {
    return {std::string(text::defaultWords().text(labelId)), std::move(folder), labelId};
}

// Gives -1 for anything but a hex digit, which uriPath uses to tell an escape from a plain percent
// sign.
int hexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// A file URI's path with its %XX escapes undone.
std::string uriPath(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // An escape needs two hex digits after the percent sign: "%20" gives 2 × 16 + 0 = 32, a
        // space. A lone "%" at the end, or "%zz", is copied unchanged.
        if (text[i] == '%' && i + 2 < text.size() && hexDigit(text[i + 1]) >= 0 && hexDigit(text[i + 2]) >= 0) {
            out += static_cast<char>(hexDigit(text[i + 1]) * 16 + hexDigit(text[i + 2]));
            // Skips the two digits; the loop's own step moves past the percent sign.
            i += 2;
        } else {
            out += text[i];
        }
    }
    return out;
}

}  // namespace

// Gathers the environment in one place; userDirsFile and startPlaces work from the values handed
// to them.
FolderInputs folderInputsFromEnvironment() {
    return {platform::environmentVariable("XDG_PICTURES_DIR"), platform::environmentVariable("XDG_CONFIG_HOME"),
            platform::environmentVariable("HOME")};
}

std::optional<fs::path> userDirsFile(const FolderInputs& inputs) {
    // A relative XDG_CONFIG_HOME is invalid by the XDG rules and must be ignored.
    if (const auto config = platform::nonEmptyPath(inputs.envXdgConfigHome); config && config->is_absolute())
        return *config / "user-dirs.dirs";
    if (const auto home = platform::nonEmptyPath(inputs.envHome)) return *home / ".config" / "user-dirs.dirs";
    return std::nullopt;
}

// Reads the file line by line and keeps the last usable entry, as a later assignment in a shell
// file would win. A later line that is malformed leaves the earlier folder in place.
std::optional<fs::path> picturesDirFromUserDirs(std::string_view text, std::string_view home) {
    std::optional<fs::path> found;
    std::size_t start = 0;
    while (start < text.size()) {
        // The last line may lack a newline; find then returns npos, which min turns into the end
        // of the text.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        std::string_view line = trimmed(text.substr(start, end - start));
        start = end + 1;
        if (!line.starts_with(kPicturesKey)) continue;
        // Only blanks may stand between the key and "=", so a longer key that merely begins the
        // same way is passed over.
        line = trimmed(line.substr(kPicturesKey.size()));
        if (!line.starts_with('=')) continue;
        const std::optional<std::string> value = quotedValue(trimmed(line.substr(1)));
        if (!value) continue;
        if (auto folder = folderOfValue(*value, home)) found = std::move(folder);
    }
    return found;
}

// Picks the pictures folder in order: an absolute path from the environment, the user-dirs text,
// then "Pictures" under home. The disk is not consulted, so a returned folder may not exist;
// startPlacesHere filters those out.
std::vector<StartPlace> startPlaces(const FolderInputs& inputs, std::optional<std::string_view> userDirsText) {
    const std::optional<fs::path> home = platform::nonEmptyPath(inputs.envHome);
    const std::string homeText = home ? home->string() : std::string();
    std::optional<fs::path> pictures;
    if (const auto fromEnv = platform::nonEmptyPath(inputs.envXdgPicturesDir); fromEnv && fromEnv->is_absolute())
        pictures = fromEnv;
    else if (userDirsText)
        pictures = picturesDirFromUserDirs(*userDirsText, homeText);
    // Also reached when the user-dirs text was given but held no usable entry.
    if (!pictures && home) pictures = *home / "Pictures";
    std::vector<StartPlace> places;
    // The pictures folder goes in before home, and callers get the places in that order.
    if (pictures) places.push_back(placeOf(text::OwnPlacePictures, *pictures));
    // With the pictures folder set to the home folder (as xdg-user-dirs does when ~/Pictures is missing),
    // one button is enough.
    if (home && !(pictures && sameFolder(*pictures, *home))) places.push_back(placeOf(text::OwnPlaceHome, *home));
    return places;
}

std::vector<StartPlace> startPlacesHere() {
    const FolderInputs inputs = folderInputsFromEnvironment();
    std::optional<std::string> userDirs;
    if (const auto file = userDirsFile(inputs)) userDirs = platform::readRegularFile(*file, kMaxUserDirsBytes).bytes;
    // startPlaces receives a view of `userDirs`, which stays alive here for the whole call.
    std::vector<StartPlace> places = startPlaces(inputs, userDirs);
    // is_directory gives false when the check fails, so a folder that cannot be examined is
    // dropped too. The list may end up empty.
    std::erase_if(places, [](const StartPlace& place) {
        std::error_code ec;
        return !fs::is_directory(place.folder, ec);
    });
    return places;
}

// Judges by the name alone: "photo.JPG" passes whatever it holds, and the bytes are looked at only
// in decodePicture. A dot at the start does not begin an extension, so ".png" is not a picture.
bool isPictureName(std::string_view name) {
    const std::size_t dot = name.find_last_of('.');
    if (dot == std::string_view::npos || dot == 0) return false;
    const std::string extension = lowered(name.substr(dot + 1));
    return extension == "png" || extension == "jpg" || extension == "jpeg" || extension == "webp";
}

FolderListing listFolder(const fs::path& folder, std::size_t limit) {
    return listFolder(folder, text::defaultWords(), limit);
}

FolderListing listFolder(const fs::path& folder, const platform::TextCatalog& words, std::size_t limit) {
    FolderListing listing;
    std::error_code ec;
    fs::directory_iterator it(folder, fs::directory_options::skip_permission_denied, ec);
    // Only a failure to open the folder sets `problem`; an opened folder with nothing to show
    // gives an empty list without one.
    if (ec) {
        listing.problem = std::string(words.text(problemOf(ec)));
        return listing;
    }
    for (const fs::directory_iterator end; it != end; it.increment(ec)) {
        if (ec) break;  // a folder that vanished while read keeps what was found
        const std::string name = it->path().filename().string();
        // Hidden names are skipped before shownKind, which may have to ask the file system about
        // the entry.
        if (name.empty() || name.front() == '.') continue;
        const std::optional<EntryKind> kind = shownKind(*it);
        if (!kind) continue;
        // Tested only once another entry worth showing turns up, so a folder with exactly `limit`
        // of them is not marked as cut short.
        if (listing.entries.size() >= limit) {
            listing.cutShort = true;
            break;
        }
        listing.entries.push_back({name, it->path(), *kind});
    }
    // Sorting follows the cut, so a shortened list holds the first entries the file system gave,
    // not the first by name.
    std::sort(listing.entries.begin(), listing.entries.end(), entryBefore);
    return listing;
}

// The steps build on each other: blanks go first so the quotes are at the ends, quotes go before
// the URI and "~" are looked for, and only then is a path that is still relative placed under
// home.
fs::path typedPath(std::string_view typed, std::string_view home) {
    std::string_view text = trimmed(typed, " \t\r\n");
    // A path copied from a file manager may come quoted or as a file URI.
    if (text.size() >= 2 && (text.front() == '"' || text.front() == '\'') && text.back() == text.front())
        text = text.substr(1, text.size() - 2);
    std::string path(text);
    if (text.starts_with("file://")) path = uriPath(text.substr(7));
    // Only "~" alone or before a slash means home; "~name" stays an ordinary name.
    if (path == "~" || path.starts_with("~/")) path = std::string(home) + path.substr(1);
    fs::path result(path);
    if (!result.is_absolute() && !home.empty()) result = fs::path(home) / result;
    return result.lexically_normal();
}

std::optional<fs::path> parentFolder(const fs::path& folder) {
    const fs::path normal = folder.lexically_normal();
    // A path ending in a slash has no file name, and its parent_path merely drops the slash:
    // "/a/b/" gives "/a/b". Without this step the folder would be returned as its own parent.
    fs::path trimmedPath = normal.has_filename() ? normal : normal.parent_path();
    const fs::path parent = trimmedPath.parent_path();
    // The root is its own parent and a single relative name has an empty one; in both cases there
    // is nowhere further up to go.
    if (parent.empty() || parent == trimmedPath) return std::nullopt;
    return parent;
}

}  // namespace zenvi::own
