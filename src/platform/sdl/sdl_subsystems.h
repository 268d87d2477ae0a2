// Starting and stopping SDL's subsystems from more than one thread.
#pragma once

#include <cstdint>
#include <optional>

namespace zenvi::platform::sdl {

// SDL counts the users of each subsystem without a lock, and the game starts some on a worker thread (the
// sound device) while the window's thread starts others (the game controllers, once the first frame is
// shown): every start and stop goes through these, one at a time.

// Starts the subsystems (SDL_INIT_* flags), after any other thread's start or stop; whether they started.
bool startSubsystems(std::uint32_t flags);
// The same without waiting: nothing while another thread is starting or stopping one (opening the sound
// device can take a tenth of a second), to be tried again later.
std::optional<bool> startSubsystemsIfFree(std::uint32_t flags);
void stopSubsystems(std::uint32_t flags);

}  // namespace zenvi::platform::sdl
