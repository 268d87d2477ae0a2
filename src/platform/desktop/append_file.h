// A file that lines are appended to: making its folder, opening it, and telling whether that can work.
#pragma once

#include <filesystem>
#include <string>

#include "platform/desktop/unique_fd.h"
#include "platform/services.h"

namespace zenvi::platform::desktop {

// Whether a file can be appended to, and in words why not.
struct AppendCheck {
    DependencyStatus status = DependencyStatus::Available;
    std::string reason;  // empty when available
};

// Makes the file's folder when it is missing and opens the file for appending (creating it), then
// closes it again: Available, or PermissionDenied (no right to write there, or a read-only disk),
// Missing (a folder on the way is a file or vanished) or Failed (anything else). Never throws.
AppendCheck checkAppendable(const std::filesystem::path& file);

// Makes the folder (when missing) and opens the file for appending; an empty descriptor and the reason
// on failure.
UniqueFd openForAppending(const std::filesystem::path& file, std::string* reason);

}  // namespace zenvi::platform::desktop
