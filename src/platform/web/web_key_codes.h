// The browser's key codes and standard-gamepad button numbers as the game's key names.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

#include "platform/gamepad_stick.h"
#include "platform/input.h"
#include "platform/input_keys.h"

namespace zenvi::platform::web {

// A KeyboardEvent.code ("ArrowLeft", "KeyH", "NumpadEnter") as a key, or nothing for keys the game ignores.
// Codes name places on the keyboard, so H and P sit where they are whatever the layout.
std::optional<KeyName> keyOfCode(std::string_view code);

// A button of the Gamepad API's standard mapping (0 is the bottom face button, 12 to 15 the d-pad) as a
// pad button, or nothing.
std::optional<KeyName> standardPadButton(int index);

// One poll of the pads: bit i of `held` is standard button i of any pad; the stick of the first pad that
// leans, each axis -1 to 1, y growing downwards.
struct PadPoll {
    std::uint32_t held = 0;
    float stickX = 0.0f;
    float stickY = 0.0f;
};

// Turns successive polls into presses and releases, as a pad with events would send them.
class PadPollDiff {
  public:
    void deliver(const PadPoll& poll, Input& input);

  private:
    std::uint32_t held_ = 0;
    StickAsDpad stick_;
};

}  // namespace zenvi::platform::web
