// A file that lines are appended to.
#include "platform/desktop/append_file.h"

#include <fcntl.h>
#include <sys/stat.h>

#include <cerrno>
#include <cstring>
#include <system_error>

namespace zenvi::platform::desktop {
namespace {

DependencyStatus statusOf(int error) {
    switch (error) {
        case EACCES:
        case EPERM:
        case EROFS: return DependencyStatus::PermissionDenied;
        case ENOENT:
        case ENOTDIR:
        case EEXIST: return DependencyStatus::Missing;
        default: return DependencyStatus::Failed;
    }
}

// An error number, or 0 when the folder is there (made now or before).
int makeFolderOf(const std::filesystem::path& file) {
    const std::filesystem::path folder = file.parent_path();
    if (folder.empty()) return 0;
    std::error_code ec;
    std::filesystem::create_directories(folder, ec);
    if (ec) return ec.value() != 0 ? ec.value() : EIO;
    return std::filesystem::is_directory(folder, ec) ? 0 : ENOTDIR;
}

// The descriptor, or an empty one with errno set. Opening never blocks (a FIFO without a reader would
// hold the game), and only a regular file is kept.
UniqueFd openAppending(const std::filesystem::path& file) {
    int fd = -1;
    do {
        fd = ::open(file.c_str(), O_WRONLY | O_APPEND | O_CREAT | O_NONBLOCK | O_NOCTTY | O_CLOEXEC, 0644);
    } while (fd < 0 && errno == EINTR);
    UniqueFd owned(fd);
    struct stat found {};
    if (owned && (::fstat(owned.get(), &found) != 0 || !S_ISREG(found.st_mode))) {
        owned.reset();
        errno = EINVAL;
    }
    return owned;
}

// Both steps, with the error number of the one that failed (0 when none did).
UniqueFd openWithFolder(const std::filesystem::path& file, int* error) {
    if ((*error = makeFolderOf(file)) != 0) return UniqueFd();
    UniqueFd fd = openAppending(file);
    *error = fd ? 0 : errno;
    return fd;
}

std::string describe(const std::filesystem::path& file, int error) {
    return "cannot append to " + file.string() + ": " + std::strerror(error);
}

}  // namespace

AppendCheck checkAppendable(const std::filesystem::path& file) {
    int error = 0;
    if (openWithFolder(file, &error)) return {};
    return {statusOf(error), describe(file, error)};
}

UniqueFd openForAppending(const std::filesystem::path& file, std::string* reason) {
    int error = 0;
    UniqueFd fd = openWithFolder(file, &error);
    if (!fd && reason) *reason = describe(file, error);
    return fd;
}

}  // namespace zenvi::platform::desktop
