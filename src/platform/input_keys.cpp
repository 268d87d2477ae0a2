// The words of key and button names, and what each means for moving between controls.
#include "platform/input_keys.h"

#include <array>

namespace zenvi::platform {

namespace {

// Translates between key names and their words, and turns a press into a menu move. The table is
// indexed by the KeyName value, so its words must keep the order of the enum: "a" stands at 10,
// the value of ButtonA. Both lookups by word search this table through nameAmong, each limited to
// one device.
constexpr std::array<std::string_view, kKeyNameCount> kWords = {
    "left",           "right", "up",        "down",       "tab",     "enter",     "space",
    "escape",         "h",     "p",         "a",          "b",       "x",         "y",
    "start",          "back",  "dpad_left", "dpad_right", "dpad_up", "dpad_down", "left_shoulder",
    "right_shoulder",
};

constexpr std::string_view kShiftPrefix = "shift+";

std::optional<KeyName> nameAmong(std::string_view word, KeySource source) {
    for (int i = 0; i < kKeyNameCount; ++i) {
        const auto key = static_cast<KeyName>(i);
        // The source must match too, so "a" names no keyboard key and "h" no pad button.
        if (sourceOf(key) == source && kWords[static_cast<std::size_t>(i)] == word) return key;
    }
    return std::nullopt;
}

}  // namespace

std::string_view keyWord(KeyName key) {
    return kWords[static_cast<std::size_t>(key)];
}

std::optional<KeyPress> keyboardKeyNamed(std::string_view word) {
    // The prefix is accepted before any keyboard word: "shift+left" gives Left with shift set,
    // though only Tab's move depends on it.
    const bool shift = word.starts_with(kShiftPrefix);
    if (shift) word.remove_prefix(kShiftPrefix.size());
    const std::optional<KeyName> key = nameAmong(word, KeySource::Keyboard);
    if (!key) return std::nullopt;
    return KeyPress{*key, false, shift};
}

std::optional<KeyName> gamepadButtonNamed(std::string_view word) {
    return nameAmong(word, KeySource::Gamepad);
}

// Written out by hand, as is the pad list below, so a new word in kWords must be added here as
// well.
std::string_view keyboardKeyWords() {
    return "left, right, up, down, tab, shift+tab, enter, space, escape, h, p";
}

std::string_view gamepadButtonWords() {
    return "a, b, x, y, start, back, dpad_left, dpad_right, dpad_up, dpad_down, left_shoulder, "
           "right_shoulder";
}

NavigationMove navigationMoveOf(const KeyPress& press) {
    switch (press.key) {
        case KeyName::Left:
        case KeyName::DpadLeft:
            return NavigationMove::Left;
        case KeyName::Right:
        case KeyName::DpadRight:
            return NavigationMove::Right;
        case KeyName::Up:
        case KeyName::DpadUp:
            return NavigationMove::Up;
        case KeyName::Down:
        case KeyName::DpadDown:
            return NavigationMove::Down;
        case KeyName::Tab:
            return press.shift ? NavigationMove::Previous : NavigationMove::Next;
        case KeyName::RightShoulder:
            return NavigationMove::Next;
        case KeyName::LeftShoulder:
            return NavigationMove::Previous;
        case KeyName::Enter:
        case KeyName::Space:
        case KeyName::ButtonA:
            // A held key activates once: its repeats give None, while arrows, Tab and the
            // shoulders keep moving on repeats.
            return press.repeat ? NavigationMove::None : NavigationMove::Activate;
        case KeyName::Escape:
        case KeyName::ButtonB:
            return press.repeat ? NavigationMove::None : NavigationMove::Back;
        // H, P, X, Y, Start and the pad's own Back button end here; going back is left to Escape
        // and B.
        default:
            return NavigationMove::None;
    }
}

}  // namespace zenvi::platform
