// The stick's direction changes become d-pad presses and releases.
#include "platform/gamepad_stick.h"

#include "platform/input_repeat.h"

namespace zenvi::platform {

void StickAsDpad::update(float x, float yDown, Input& input) {
    const std::optional<KeyName> now = stickDirection(x, yDown, held_);
    if (now == held_) return;
    if (held_) input.releaseButton(*held_);
    held_ = now;
    if (held_) input.pressButton(*held_);
}

void StickAsDpad::release(Input& input) {
    if (held_) input.releaseButton(*held_);
    held_.reset();
}

}  // namespace zenvi::platform
