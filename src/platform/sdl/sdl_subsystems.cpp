// One lock for SDL's subsystem counts, which belong to the whole process as SDL does.
#include "platform/sdl/sdl_subsystems.h"

#include <SDL.h>

#include <mutex>

namespace zenvi::platform::sdl {

namespace {

std::mutex& countsLock() {
    static std::mutex lock;
    return lock;
}

}  // namespace

bool startSubsystems(std::uint32_t flags) {
    const std::lock_guard held(countsLock());
    return SDL_InitSubSystem(flags) == 0;
}

std::optional<bool> startSubsystemsIfFree(std::uint32_t flags) {
    const std::unique_lock held(countsLock(), std::try_to_lock);
    if (!held.owns_lock()) return std::nullopt;
    return SDL_InitSubSystem(flags) == 0;
}

void stopSubsystems(std::uint32_t flags) {
    const std::lock_guard held(countsLock());
    SDL_QuitSubSystem(flags);
}

}  // namespace zenvi::platform::sdl
