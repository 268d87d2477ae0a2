// Keyboard keys and game controllers through SDL, reported to the input by the game's key names.
#pragma once

#include <memory>
#include <vector>

#include "platform/gamepad_stick.h"
#include "platform/input.h"

union SDL_Event;
struct _SDL_GameController;

namespace zenvi::platform::sdl {

// Opens every game controller with the standard mapping as it is plugged in (those present when the
// controllers start arrive as plug-ins too) and closes it when it goes. Keys are read by their place on the
// keyboard, so H and P sit where they are whatever the layout.
class SdlKeys {
  public:
    SdlKeys();
    ~SdlKeys();
    SdlKeys(const SdlKeys&) = delete;
    SdlKeys& operator=(const SdlKeys&) = delete;

    // Starts SDL's game controller subsystem, once, for as long as this lives; without it, keys still work.
    // While another thread starts or stops one of SDL's subsystems nothing happens, and a later call starts
    // it. Finding the controllers goes through every input device of the system, so a window calls this
    // only once its first frame is shown.
    void startControllers();
    // Hands a key or controller event to the input; false for any other event.
    bool handle(const SDL_Event& event, Input& input);
    // The window lost the focus: held pad buttons come up, so nothing repeats behind the player's back.
    void releaseHeld(Input& input);

  private:
    struct Pad;
    void plugged(int deviceIndex);
    void unplugged(int instanceId, Input& input);
    Pad* padWith(int instanceId);

    std::vector<std::unique_ptr<Pad>> pads_;
    bool controllersTried_ = false;
    bool controllersStarted_ = false;
};

}  // namespace zenvi::platform::sdl
