// Browser key codes and standard pad buttons by name, and polls turned into edges.
#include "platform/web/web_key_codes.h"

#include <array>
#include <utility>

namespace zenvi::platform::web {

namespace {

// The key listener in web_keys.cpp queues only the codes in its own list, so a code added here
// alone never arrives. Both Enter keys give the same KeyName.
constexpr std::array<std::pair<std::string_view, KeyName>, 11> kCodes = {{
    {"ArrowLeft", KeyName::Left},
    {"ArrowRight", KeyName::Right},
    {"ArrowUp", KeyName::Up},
    {"ArrowDown", KeyName::Down},
    {"Tab", KeyName::Tab},
    {"Enter", KeyName::Enter},
    {"NumpadEnter", KeyName::Enter},
    {"Space", KeyName::Space},
    {"Escape", KeyName::Escape},
    {"KeyH", KeyName::H},
    {"KeyP", KeyName::P},
}};

constexpr int kStandardButtons = 16;

}  // namespace

std::optional<KeyName> keyOfCode(std::string_view code) {
    for (const auto& [name, key] : kCodes)
        if (name == code) return key;
    return std::nullopt;
}

std::optional<KeyName> standardPadButton(int index) {
    switch (index) {
        case 0:
            return KeyName::ButtonA;
        case 1:
            return KeyName::ButtonB;
        case 2:
            return KeyName::ButtonX;
        case 3:
            return KeyName::ButtonY;
        case 4:
            return KeyName::LeftShoulder;
        case 5:
            return KeyName::RightShoulder;
        case 8:
            return KeyName::ButtonBack;
        case 9:
            return KeyName::ButtonStart;
        case 12:
            return KeyName::DpadUp;
        case 13:
            return KeyName::DpadDown;
        case 14:
            return KeyName::DpadLeft;
        case 15:
            return KeyName::DpadRight;
        // Buttons 6, 7, 10 and 11 end here, as does any index outside 0 to 15.
        default:
            return std::nullopt;
    }
}

// Compares each bit with the previous poll: held_ 0x0001 and then poll.held 0x1001 leaves bit 0
// alone and presses DpadUp for bit 12. The bits join all pads, so a button held on two of them is
// released when both have let go.
void PadPollDiff::deliver(const PadPoll& poll, Input& input) {
    for (int i = 0; i < kStandardButtons; ++i) {
        const std::uint32_t bit = 1u << i;
        if ((poll.held & bit) == (held_ & bit)) continue;
        const std::optional<KeyName> button = standardPadButton(i);
        if (!button) continue;
        if (poll.held & bit)
            input.pressButton(*button);
        else
            input.releaseButton(*button);
    }
    // Stored only after the loop, which needs the old bits to find the changes.
    held_ = poll.held;
    // Runs on every poll, changed buttons or not; a stick at rest arrives as 0, 0.
    stick_.update(poll.stickX, poll.stickY, input);
}

}  // namespace zenvi::platform::web
