// Outside services of the platform.
#pragma once

namespace zenvi::platform {

struct Services {};

}  // namespace zenvi::platform
