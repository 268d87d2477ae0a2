// Pointer and touch input, seen by the game as one primary pointer.
#pragma once

#include "platform/math.h"

namespace zenvi::platform {

// The primary pointer in screen pixels of the design resolution, origin at the bottom left, y up.
// Backends (and the headless driver) report presses, moves and releases; the engine reads the state
// of the current frame.
class Input {
public:
    bool pointerDownThisFrame() const { return downThisFrame_; }
    bool pointerUpThisFrame() const { return upThisFrame_; }
    bool pointerHeld() const { return held_; }
    Vec2 pointerPosition() const { return position_; }

    void pressPointer(Vec2 at) {
        position_ = at;
        if (!held_) downThisFrame_ = true;
        held_ = true;
    }
    void movePointer(Vec2 to) { position_ = to; }
    void releasePointer(Vec2 at) {
        position_ = at;
        if (held_) upThisFrame_ = true;
        held_ = false;
    }
    // Called by the engine after each frame: the edges belong to one frame only.
    void endFrame() {
        downThisFrame_ = false;
        upThisFrame_ = false;
    }

private:
    Vec2 position_{};
    bool held_ = false;
    bool downThisFrame_ = false;
    bool upThisFrame_ = false;
};

}  // namespace zenvi::platform
