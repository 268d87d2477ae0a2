// The left stick as a held d-pad direction, for the pad backends.
#pragma once

#include <optional>

#include "platform/input.h"

namespace zenvi::platform {

// Turns stick positions into presses and releases of d-pad directions on the input.
class StickAsDpad {
  public:
    // The stick at (x, yDown), each -1 to 1 with y growing downwards.
    void update(float x, float yDown, Input& input);
    // The stick is gone (its pad unplugged): its direction comes up.
    void release(Input& input);

  private:
    std::optional<KeyName> held_;
};

}  // namespace zenvi::platform
