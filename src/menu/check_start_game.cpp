// The menu choice: applied when the menu scene starts, stored by the menu controls.
#include "menu/check_start_game.h"

#include "platform/engine.h"

namespace zenvi::menu {
namespace {

void show(const platform::Ref<platform::SceneObject>& object, bool shown) {
    if (platform::SceneObject* const target = object.get()) target->setActive(shown);
}

}  // namespace

void CheckStartGame::onStart() {
    const std::int32_t choice = engine().store().getInt(KeyID, kMainMenuChoice);
    // Any other stored value leaves the menus as the scene was saved.
    if (choice != kMainMenuChoice && choice != kSelectMenuChoice) return;
    const bool select = choice == kSelectMenuChoice;
    show(MainMenu, !select);
    show(SelectMenu, select);
}

void CheckStartGame::SaveSelect() { engine().store().setInt(KeyID, kSelectMenuChoice); }

void CheckStartGame::SaveMenu() { engine().store().setInt(KeyID, kMainMenuChoice); }

}  // namespace zenvi::menu
