// CheckStartGame: reopens the main menu or the selection menu as the player left it in this run.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/component.h"
#include "platform/scene_object.h"

namespace zenvi::menu {

// What is stored under the menu choice key.
inline constexpr std::int32_t kMainMenuChoice = 0;
inline constexpr std::int32_t kSelectMenuChoice = 1;

class CheckStartGame final : public platform::ComponentOf<CheckStartGame> {
  public:
    static constexpr std::string_view kClassName = "CheckStartGame";
    using ComponentOf::ComponentOf;

    std::string KeyID;  // saved key of the menu choice
    platform::Ref<platform::SceneObject> MainMenu;
    platform::Ref<platform::SceneObject> SelectMenu;

    void visitFields(platform::FieldVisitor& v) override {
        v.field("KeyID", KeyID);
        v.field("MainMenu", MainMenu);
        v.field("SelectMenu", SelectMenu);
    }

    // Bound to the menu controls: they store the choice only, which the next menu scene applies.
    void SaveSelect();
    void SaveMenu();

  protected:
    void onStart() override;
    // A new run always opens at the main menu.
    void onQuit() override { SaveMenu(); }
};

}  // namespace zenvi::menu
