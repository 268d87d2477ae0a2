// The save file's header and its write-ahead log's header, read with plain system calls.
#include "platform/sqlite/save_file_look.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstdint>
#include <cstring>
#include <string_view>

#include "platform/unique_fd.h"

namespace zenvi::platform::sqlite {
namespace {

namespace fs = std::filesystem;

constexpr std::size_t kHeaderSize = 100;
constexpr std::size_t kLogHeaderSize = 32;
constexpr std::string_view kMagic{"SQLite format 3\0", 16};
// Journal modes in header bytes 18 and 19: 1 rollback journal, 2 write-ahead log. Anything higher is a
// file that SQLite opens read-only or not at all.
constexpr unsigned kRollback = 1;
constexpr unsigned kWal = 2;

template <std::size_t N>
std::optional<std::array<unsigned char, N>> readHead(const fs::path& file) {
    const UniqueFd fd(::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC));
    if (!fd) return std::nullopt;
    std::array<unsigned char, N> head{};
    std::size_t have = 0;
    while (have < N) {
        const ssize_t got = ::pread(fd.get(), head.data() + have, N - have, static_cast<off_t>(have));
        if (got < 0 && errno == EINTR) continue;
        if (got <= 0) return std::nullopt;
        have += static_cast<std::size_t>(got);
    }
    return head;
}

std::uint32_t bigEndian32(const unsigned char* bytes) {
    return (std::uint32_t{bytes[0]} << 24) | (std::uint32_t{bytes[1]} << 16) | (std::uint32_t{bytes[2]} << 8) | bytes[3];
}

// The page size a database header gives (the value 1 stands for 65536).
std::uint32_t pageSize(const std::array<unsigned char, kHeaderSize>& header) {
    const std::uint32_t size = (std::uint32_t{header[16]} << 8) | header[17];
    return size == 1 ? 65536u : size;
}

std::string kindOf(mode_t mode) {
    if (S_ISDIR(mode)) return "it is a folder";
    if (S_ISFIFO(mode)) return "it is a FIFO";
    if (S_ISCHR(mode) || S_ISBLK(mode)) return "it is a device";
    if (S_ISSOCK(mode)) return "it is a socket";
    return "it is not a regular file";
}

// A log this database could have written: the database is in WAL mode and the log's pages are its size.
// A log too short to hold a header is one SQLite ignores, so it counts as no log.
bool isStrayLog(const fs::path& file, const std::array<unsigned char, kHeaderSize>& header) {
    fs::path log = file;
    log += "-wal";
    struct stat found {};
    if (::stat(log.c_str(), &found) != 0 || !S_ISREG(found.st_mode) ||
        found.st_size < static_cast<off_t>(kLogHeaderSize))
        return false;
    if (header[18] != kWal || header[19] != kWal) return true;
    const auto logHeader = readHead<kLogHeaderSize>(log);
    return !logHeader || bigEndian32(logHeader->data() + 8) != pageSize(header);
}

bool folderWritable(const fs::path& file) {
    const fs::path folder = file.has_parent_path() ? file.parent_path() : fs::path(".");
    return ::access(folder.c_str(), W_OK | X_OK) == 0;
}

// A file in WAL mode keeps no rollback journal; one beside it would be played back into it or deleted.
bool isStrayJournal(const fs::path& file, const std::array<unsigned char, kHeaderSize>& header) {
    fs::path journal = file;
    journal += "-journal";
    struct stat found {};
    return header[18] == kWal && ::lstat(journal.c_str(), &found) == 0 && (!S_ISREG(found.st_mode) || found.st_size > 0);
}

bool writable(const fs::path& file) {
    return folderWritable(file) && (::access(file.c_str(), F_OK) != 0 || ::access(file.c_str(), W_OK) == 0);
}

SaveFileLook unusable(const fs::path& file, std::string reason) {
    SaveFileLook look;
    look.state = SaveFileState::Unusable;
    look.reason = std::move(reason);
    look.readOnly = !writable(file);
    look.folderWritable = folderWritable(file);
    return look;
}

}  // namespace

SaveFileLook lookAtSaveFile(const fs::path& file) {
    struct stat found {};
    if (::lstat(file.c_str(), &found) != 0) {
        if (errno != ENOENT) return unusable(file, std::string("it cannot be examined: ") + std::strerror(errno));
        SaveFileLook look;
        look.readOnly = !writable(file);
        look.folderWritable = folderWritable(file);
        return look;
    }
    if (S_ISLNK(found.st_mode) && ::stat(file.c_str(), &found) != 0) return unusable(file, "it is a link to nothing");
    if (!S_ISREG(found.st_mode)) return unusable(file, kindOf(found.st_mode));
    SaveFileLook look;
    look.readOnly = !writable(file);
    look.folderWritable = folderWritable(file);
    if (found.st_size == 0) {
        look.state = SaveFileState::Empty;
        return look;
    }
    const auto header = readHead<kHeaderSize>(file);
    if (!header) return unusable(file, "it is too short to be a database");
    if (std::string_view(reinterpret_cast<const char*>(header->data()), kMagic.size()) != kMagic)
        return unusable(file, "it is not a SQLite database");
    if (header->at(18) < kRollback || header->at(18) > kWal || header->at(19) < kRollback || header->at(19) > kWal)
        return unusable(file, "its header gives a journal mode this game cannot write");
    look.state = SaveFileState::Database;
    look.strayLog = isStrayLog(file, *header);
    look.strayJournal = isStrayJournal(file, *header);
    return look;
}

}  // namespace zenvi::platform::sqlite
