// Keys and pad buttons as this frame's presses, with the repeat of held d-pad directions.
#include "platform/input.h"

#include <algorithm>

#include "platform/input_repeat.h"

namespace zenvi::platform {

bool Input::keyPressedThisFrame(KeyName key) const {
    return std::any_of(pressed_.begin(), pressed_.end(),
                       [key](const KeyPress& press) { return press.key == key; });
}

void Input::pressKey(KeyPress press) {
    pressed_.push_back(press);
    lastDevice_ = InputDevice::Keyboard;
}

void Input::pressButton(KeyName button) {
    std::optional<float>& held = heldFor_[index(button)];
    if (held) return;  // the stick and the d-pad both stand for one direction
    held = 0.0f;
    pressed_.push_back({button, false, false});
    lastDevice_ = InputDevice::Gamepad;
}

void Input::releaseButton(KeyName button) {
    heldFor_[index(button)].reset();
}

void Input::beginFrame(float realSeconds) {
    if (!(realSeconds > 0.0f)) return;
    for (int i = 0; i < kKeyNameCount; ++i) {
        std::optional<float>& held = heldFor_[static_cast<std::size_t>(i)];
        if (!held) continue;
        const float before = *held;
        *held += realSeconds;
        const auto button = static_cast<KeyName>(i);
        if (!repeatsWhenHeld(button)) continue;
        // A long frame owes one repeat, not a burst: a stalled menu would otherwise leap several controls.
        if (repeatsBetween(before, *held) > 0) pressed_.push_back({button, true, false});
    }
}

}  // namespace zenvi::platform
