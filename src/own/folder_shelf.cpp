// The pictures folder as a shelf, through the safe file calls.
#include "own/folder_shelf.h"

#include <algorithm>
#include <system_error>

#include "platform/safe_file.h"

namespace zenvi::own {

namespace fs = std::filesystem;

std::optional<std::vector<std::uint8_t>> FolderShelf::read(std::string_view name) const {
    // The name is checked before it is joined to the folder, so a refused name never reaches the
    // disk.
    if (!validShelfName(name)) return std::nullopt;
    std::error_code error;
    // symlink_status looks at the link itself; status would follow it and report the target.
    if (fs::is_symlink(fs::symlink_status(folder_ / std::string(name), error))) return std::nullopt;
    const platform::ReadFile file =
        platform::readRegularFile(folder_ / std::string(name), kMaxShelfFileBytes);
    if (!file.bytes) return std::nullopt;
    return std::vector<std::uint8_t>(file.bytes->begin(), file.bytes->end());
}

// `reason` may be null; it is filled in here only when the write is refused.
bool FolderShelf::write(std::string_view name, std::span<const std::uint8_t> bytes, std::string* reason) {
    if (!validShelfName(name)) {
        if (reason != nullptr) *reason = "not a plain file name";
        return false;
    }
    std::error_code error;
    // A folder that already exists is no error, so `error` is tested and not the returned bool,
    // which would be false then.
    fs::create_directories(folder_, error);
    // A link standing in the folder's place is refused even when it points at a directory.
    if (error || !fs::is_directory(fs::symlink_status(folder_, error))) {
        if (reason != nullptr) *reason = "the folder " + folder_.string() + " cannot be made";
        return false;
    }
    const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    return platform::replaceFile(folder_ / std::string(name), text, reason);
}

// True means nothing is stored under the name any more, so a missing file counts as success.
bool FolderShelf::remove(std::string_view name) {
    if (!validShelfName(name)) return true;  // nothing can be stored under it
    const fs::path path = folder_ / std::string(name);
    std::error_code error;
    // With symlink_status a dangling link still exists here, and removing a link leaves its target
    // alone.
    const fs::file_status status = fs::symlink_status(path, error);
    if (!fs::exists(status)) return true;
    if (fs::is_directory(status)) return false;  // never a folder the player put there
    return fs::remove(path, error) && !error;
}

std::vector<std::string> FolderShelf::names() const {
    std::vector<std::string> out;
    std::error_code error;
    // A folder that cannot be opened sets `error` and ends the loop at once, which gives an empty
    // list.
    for (fs::directory_iterator it(folder_, error), end; !error && it != end; it.increment(error)) {
        const std::string name = it->path().filename().string();
        // A link is never a picture of the shelf's, wherever it points.
        if (validShelfName(name) && fs::is_regular_file(it->symlink_status(error))) out.push_back(name);
    }
    // Directory order is unspecified; sorting makes the result repeatable.
    std::sort(out.begin(), out.end());
    return out;
}

}  // namespace zenvi::own
