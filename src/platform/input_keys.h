// Key and gamepad-button names the game reads, and the names scripts and logs give them.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace zenvi::platform {

// One list for the keyboard and the pad. Pad names follow the standard mapping: A is the bottom face
// button, B the right one; the left stick arrives as the d-pad.
enum class KeyName : std::uint8_t {
    Left,
    Right,
    Up,
    Down,
    Tab,
    Enter,
    Space,
    Escape,
    H,
    P,
    ButtonA,
    ButtonB,
    ButtonX,
    ButtonY,
    ButtonStart,
    ButtonBack,
    DpadLeft,
    DpadRight,
    DpadUp,
    DpadDown,
    LeftShoulder,
    RightShoulder,
};

// How many names there are; they count from 0 without gaps.
inline constexpr int kKeyNameCount = static_cast<int>(KeyName::RightShoulder) + 1;

enum class KeySource : std::uint8_t { Keyboard, Gamepad };

// Which device a name belongs to.
constexpr KeySource sourceOf(KeyName key) {
    return static_cast<int>(key) >= static_cast<int>(KeyName::ButtonA) ? KeySource::Gamepad
                                                                       : KeySource::Keyboard;
}

// One key or button going down in a frame. A repeat is the system's key repeat of a held key, or the
// engine's repeat of a held d-pad direction.
struct KeyPress {
    KeyName key = KeyName::Enter;
    bool repeat = false;
    bool shift = false;  // a shift key was held (Shift+Tab steps back)
    KeySource source() const { return sourceOf(key); }
    friend bool operator==(const KeyPress&, const KeyPress&) = default;
};

// The word for a name, as scripts write it: "left", "tab", "enter"; pad buttons "a", "start", "dpad_left".
std::string_view keyWord(KeyName key);
// A keyboard key by its word ("shift+tab" is Tab with shift), or nothing.
std::optional<KeyPress> keyboardKeyNamed(std::string_view word);
// A pad button by its word, or nothing.
std::optional<KeyName> gamepadButtonNamed(std::string_view word);
// The words of every keyboard key, or of every pad button, comma-separated, for messages.
std::string_view keyboardKeyWords();
std::string_view gamepadButtonWords();

// What a press means for moving between a screen's controls.
enum class NavigationMove : std::uint8_t { None, Left, Right, Up, Down, Next, Previous, Activate, Back };

// Arrows and d-pad move, Tab (Shift+Tab) and the shoulders cycle, Enter, Space and A activate, Escape
// and B go back.
NavigationMove navigationMoveOf(const KeyPress& press);

}  // namespace zenvi::platform
