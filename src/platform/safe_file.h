// Files written or read at a path someone else chose: never through a link, a device or a FIFO, never endless.
#pragma once

#include <cstddef>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

#include "platform/unique_fd.h"

namespace zenvi::platform {

// Creates a file that did not exist, open for writing. O_EXCL|O_NOFOLLOW: whatever already stands at the
// path (a file, a link, a FIFO, a device) is refused, so nothing outside is ever written through it.
// An empty handle with errno set when it could not be made.
UniqueFd createNewFile(const std::filesystem::path& path, unsigned mode = 0644);

// Writes the bytes to a new file of a unique name beside the path, then renames it over the path, so the
// path holds the old file or the whole new one. Refuses, touching nothing, when the path exists and is
// not a regular file. False with the reason.
bool replaceFile(const std::filesystem::path& path, std::string_view bytes, std::string* reason);

// The largest settings file or script read at all.
inline constexpr std::size_t kMaxReadBytes = 1u << 20;

// What readRegularFile found.
struct ReadFile {
    std::optional<std::string> bytes;  // the whole file; empty when missing or refused
    bool missing = false;              // nothing at the path
    std::string problem;               // why it was refused or could not be read
};

// Reads a regular file of at most maxBytes. It is opened without blocking (a FIFO cannot hold the game)
// and checked before reading: a folder, FIFO, device or larger file is refused with the reason.
ReadFile readRegularFile(const std::filesystem::path& path, std::size_t maxBytes = kMaxReadBytes);

// The text without a UTF-8 byte-order mark at its start, which some editors write.
std::string_view withoutByteOrderMark(std::string_view text);

}  // namespace zenvi::platform
