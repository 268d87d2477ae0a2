// Writing beside a path and renaming over it, and bounded reads of regular files only.
#include "platform/safe_file.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <cstring>
#include <random>
#include <system_error>

#include "platform/log_text.h"

namespace zenvi::platform {
namespace {

namespace fs = std::filesystem;

// Only a name already taken uses up another attempt; any other error ends newTemporary at once.
constexpr int kMaxNameAttempts = 100;

// The phrases are worded to follow "it is" in the messages below.
std::string kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "a folder";
    if (S_ISLNK(mode)) return "a symbolic link";
    if (S_ISFIFO(mode)) return "a FIFO";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
    if (S_ISSOCK(mode)) return "a socket";
    return "not a regular file";
}

// ".<name>.<random>.part" in the path's folder: hidden, and never the name of anything the game writes.
fs::path temporaryBeside(const fs::path& path, std::mt19937_64& random) {
    const std::string suffix = std::to_string(random() % 1000000000u);
    return path.parent_path() / ("." + path.filename().string() + "." + suffix + ".part");
}

// On success the open descriptor is returned and `made` holds its path, which the caller must
// rename or remove. `reason` is written without a null check.
std::optional<UniqueFd> newTemporary(const fs::path& path, fs::path& made, std::string* reason) {
    std::mt19937_64 random(std::random_device{}());
    for (int attempt = 0; attempt < kMaxNameAttempts; ++attempt) {
        made = temporaryBeside(path, random);
        if (UniqueFd fd = createNewFile(made)) return fd;
        if (errno != EEXIST) {
            *reason = "cannot create " + quotedForLog(made.string()) + ": " + std::strerror(errno);
            return std::nullopt;
        }
    }
    *reason = "no free temporary name beside it";
    return std::nullopt;
}

// Takes the descriptor over, so it is closed on every way out. release() gives up ownership before
// the explicit close, or the destructor would close the same number again.
bool writeAndClose(UniqueFd fd, std::string_view bytes, std::string* reason) {
    if (!writeAll(fd, bytes, reason)) return false;
    // Closing can be where a full disk shows.
    if (::close(fd.release()) != 0) {
        *reason = std::strerror(errno);
        return false;
    }
    return true;
}

}  // namespace

// O_EXCL makes the existence test and the creation one step: a name that exists, even as a
// dangling link, fails with EEXIST.
UniqueFd createNewFile(const fs::path& path, unsigned mode) {
    return UniqueFd(::open(path.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, static_cast<mode_t>(mode)));
}

bool replaceFile(const fs::path& path, std::string_view bytes, std::string* reason) {
    std::string why;
    struct stat found {};
    // lstat looks at a link itself, not its target. When it fails, as for a path that does not
    // exist yet, the write goes ahead.
    if (::lstat(path.c_str(), &found) == 0 && !S_ISREG(found.st_mode)) {
        why = "it is " + kindOf(found.st_mode) + ", not a regular file";
    } else {
        fs::path temporary;
        if (auto fd = newTemporary(path, temporary, &why)) {
            std::error_code ec;
            if (writeAndClose(std::move(*fd), bytes, &why)) {
                // Both names share a folder, so the rename swaps the file in one step and a reader
                // finds either the old contents or the new.
                fs::rename(temporary, path, ec);
                if (!ec) return true;
                why = ec.message();
            }
            // Reached when the write or the rename failed. This call overwrites `ec`, so the
            // rename's message had to be saved first.
            fs::remove(temporary, ec);
        }
    }
    if (reason != nullptr) *reason = "cannot write " + quotedForLog(path.string()) + ": " + why;
    return false;
}

ReadFile readRegularFile(const fs::path& path, std::size_t maxBytes) {
    ReadFile read;
    // O_NONBLOCK keeps the open from waiting on a FIFO without a writer. Links are followed here,
    // unlike in replaceFile.
    const UniqueFd fd(::open(path.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd) {
        read.missing = errno == ENOENT;
        read.problem = std::strerror(errno);
        return read;
    }
    struct stat found {};
    // Asks the open descriptor, not the path, so the checks hold for the very file that is read.
    if (::fstat(fd.get(), &found) != 0) {
        read.problem = std::strerror(errno);
    } else if (!S_ISREG(found.st_mode)) {
        read.problem = "it is " + kindOf(found.st_mode) + ", not a regular file";
    } else if (static_cast<std::uintmax_t>(found.st_size) > maxBytes) {
        read.problem = "it is larger than " + std::to_string(maxBytes) + " bytes";
    }
    if (!read.problem.empty()) return read;
    // Up to one byte more than allowed is read, so a file that grew since fstat is still caught.
    std::string bytes;
    std::array<char, 65536> chunk{};
    while (bytes.size() <= maxBytes) {
        // With maxBytes 100000 the first request is 65536 bytes and the next at most 34465;
        // reaching 100001 ends the loop and the file is refused.
        const std::size_t want = std::min(chunk.size(), maxBytes + 1 - bytes.size());
        const ssize_t got = ::read(fd.get(), chunk.data(), want);
        if (got < 0 && errno == EINTR) continue;
        if (got < 0) {
            read.problem = std::strerror(errno);
            return read;
        }
        if (got == 0) break;
        bytes.append(chunk.data(), static_cast<std::size_t>(got));
    }
    if (bytes.size() > maxBytes) {
        read.problem = "it is larger than " + std::to_string(maxBytes) + " bytes";
        return read;
    }
    // Set only after a complete read, so a failure never hands out partial contents.
    read.bytes = std::move(bytes);
    return read;
}

// The result views the caller's characters, which must outlive it; at most one mark is dropped.
std::string_view withoutByteOrderMark(std::string_view text) {
    constexpr std::string_view kMark = "\xEF\xBB\xBF";
    if (text.starts_with(kMark)) text.remove_prefix(kMark.size());
    return text;
}

}  // namespace zenvi::platform
