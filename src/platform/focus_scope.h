// What a screen or panel tells the focus navigator: where the focus starts, what going back presses.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/input_keys.h"
#include "platform/object.h"

namespace zenvi::platform {

class Button;

// A move or a key that presses a control of the screen instead of moving the focus (a picker's arrows step
// its cards, P on the pause card resumes).
struct FocusShortcut {
    NavigationMove move = NavigationMove::None;
    std::optional<KeyName> key;  // matched instead of the move when set
    Ref<Button> button;

    bool matches(const KeyPress& press) const {
        return key ? press.key == *key && !press.repeat
                   : move != NavigationMove::None && navigationMoveOf(press) == move;
    }
};

// On the root of a screen or a panel. While it is active and in front (the highest canvas, then the last
// drawn), keys move the focus among the controls under it that a press at their centre would reach, and
// nothing behind it. It remembers its focus, so that closing a panel over it brings the focus back.
class FocusScope final : public ComponentOf<FocusScope> {
  public:
    static constexpr std::string_view kClassName = "FocusScope";
    using ComponentOf::ComponentOf;

    // Where the focus starts: the first of these that can be pressed (Play, Next); with none, the first
    // control in reading order.
    std::vector<Ref<Button>> mainActions;
    // What Escape and B press: the screen's back button or the panel's close control; none does nothing.
    Ref<Button> back;
    std::vector<FocusShortcut> shortcuts;
    // Where the focus was last on this screen; kept by the navigator.
    Ref<Button> remembered;

    // Adds a main action at the end of the list; returns the scope, so that a builder can chain them.
    FocusScope& startOn(Button& button);

    void visitFields(FieldVisitor& v) override;
};

}  // namespace zenvi::platform
