// Seeds from std::random_device, which reads the system's entropy.
#include "platform/entropy_seed.h"

#include <random>

namespace zenvi::platform {

std::uint64_t entropySeed() {
    std::random_device device;
    // The device gives 32 bits a call.
    return (static_cast<std::uint64_t>(device()) << 32) ^ static_cast<std::uint64_t>(device());
}

}  // namespace zenvi::platform
