// Pointer and touch input, seen by the game as one primary pointer; and keys and pad buttons by name.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/input_keys.h"
#include "platform/math.h"

namespace zenvi::platform {

// Which kind of input the player used last: menus hide their focus ring after a pointer press.
enum class InputDevice : std::uint8_t { None, Pointer, Keyboard, Gamepad };

// The primary pointer in screen pixels of the design resolution, origin at the bottom left, y up.
// Backends (and the headless driver) report presses, moves and releases; the engine reads the state
// of the current frame. Keys and pad buttons are reported the same way and read as this frame's presses.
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
        lastDevice_ = InputDevice::Pointer;
    }
    void movePointer(Vec2 to) { position_ = to; }
    void releasePointer(Vec2 at) {
        position_ = at;
        if (held_) upThisFrame_ = true;
        held_ = false;
    }

    // How much the player asked to zoom this frame, by wheel or pinch, as a factor (1: not at all; above 1:
    // closer), and about which point of the screen.
    float zoomThisFrame() const { return zoom_; }
    Vec2 zoomCentre() const { return zoomCentre_; }
    // A wheel notch or a step of a pinch: factors of one frame multiply.
    void zoomBy(float factor, Vec2 about) {
        if (!(factor > 0.0f)) return;
        zoom_ *= factor;
        zoomCentre_ = about;
        lastDevice_ = InputDevice::Pointer;
    }

    // The keys and pad buttons that went down this frame (repeats included), in the order they came.
    const std::vector<KeyPress>& keysPressedThisFrame() const { return pressed_; }
    // Whether this key or button went down this frame, repeats included.
    bool keyPressedThisFrame(KeyName key) const;
    // The input the player touched last.
    InputDevice lastDevice() const { return lastDevice_; }

    // A keyboard key went down, or the system repeated a held one.
    void pressKey(KeyPress press);
    // A pad button (or the stick as a d-pad direction) went down or came up. Held d-pad directions repeat.
    void pressButton(KeyName button);
    void releaseButton(KeyName button);
    bool buttonHeld(KeyName button) const { return heldFor_[index(button)].has_value(); }
    // Some pad button is held: its repeat needs frames to keep coming.
    bool anyButtonHeld() const {
        for (const auto& held : heldFor_)
            if (held) return true;
        return false;
    }
    // Every pad button comes up: a pad unplugged, the window left.
    void releaseAllButtons() { heldFor_.fill(std::nullopt); }

    // Text typed this frame for a text field, in UTF-8 and in order; each Backspace is a '\b' in it.
    const std::string& textThisFrame() const { return text_; }
    void typeText(std::string_view utf8) { text_ += utf8; }
    void eraseText() { text_ += '\b'; }
    // Set while a text field has the keyboard: the backend then keeps the keys that type characters (Space,
    // H, P) out of the key presses, so typing a path never presses a button.
    bool textEntry() const { return textEntry_; }
    void setTextEntry(bool on) { textEntry_ = on; }

    // Called by the engine at the start of each frame with its real length: the repeats of held d-pad
    // directions fall due, since a paused game still moves through its menu.
    void beginFrame(float realSeconds);
    // Called by the engine after each frame: the edges belong to one frame only.
    void endFrame() {
        downThisFrame_ = false;
        upThisFrame_ = false;
        pressed_.clear();
        zoom_ = 1.0f;
        text_.clear();
    }

  private:
    static std::size_t index(KeyName key) { return static_cast<std::size_t>(key); }

    Vec2 position_{};
    bool held_ = false;
    bool downThisFrame_ = false;
    bool upThisFrame_ = false;
    float zoom_ = 1.0f;
    Vec2 zoomCentre_{};
    std::vector<KeyPress> pressed_;
    std::array<std::optional<float>, kKeyNameCount> heldFor_{};  // seconds each pad button has been held
    InputDevice lastDevice_ = InputDevice::None;
    std::string text_;
    bool textEntry_ = false;
};

}  // namespace zenvi::platform
