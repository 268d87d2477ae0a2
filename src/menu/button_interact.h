// A button that starts non-interactable, whatever the scene saved for it.
#pragma once

#include <string_view>

#include "platform/component.h"
#include "platform/widgets.h"

namespace zenvi::menu {

class ButtonInteract final : public platform::ComponentOf<ButtonInteract> {
public:
    static constexpr std::string_view kClassName = "ButtonInteract";
    using ComponentOf::ComponentOf;

    platform::Ref<platform::Button> button;  // set in the scene

    void visitFields(platform::FieldVisitor& v) override { v.field("button", button); }

protected:
    // A scene without a button (or whose button is gone) has nothing to switch off.
    void onStart() override {
        if (platform::Button* target = button.get()) target->interactable = false;
    }
};

}  // namespace zenvi::menu
