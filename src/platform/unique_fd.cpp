// Writing to an owned file descriptor.
#include "platform/unique_fd.h"

#include <cerrno>
#include <cstring>

namespace zenvi::platform {

// Repeats the write until the view is empty, since one call may take only part: 4 of 10 bytes
// written leaves a view of 6. Empty input succeeds without a system call.
bool writeAll(const UniqueFd& fd, std::string_view bytes, std::string* reason) {
    while (!bytes.empty()) {
        const ssize_t written = ::write(fd.get(), bytes.data(), bytes.size());
        if (written < 0 && errno == EINTR) continue;
        if (written <= 0) {
            if (reason) *reason = written < 0 ? std::strerror(errno) : "nothing was written";
            return false;
        }
        bytes.remove_prefix(static_cast<std::size_t>(written));
    }
    return true;
}

}  // namespace zenvi::platform
