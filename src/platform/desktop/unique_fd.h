// The engine's owned file descriptors, under the names the desktop services have always used.
#pragma once

#include "platform/unique_fd.h"

namespace zenvi::platform::desktop {

using platform::UniqueFd;
using platform::writeAll;

}  // namespace zenvi::platform::desktop
