// A seed for the random source drawn from the system's entropy, for runs not asked to repeat.
#pragma once

#include <cstdint>

namespace zenvi::platform {

// 64 bits from the system's entropy source (on the web, the browser's).
std::uint64_t entropySeed();

}  // namespace zenvi::platform
