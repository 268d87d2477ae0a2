// The menu choice forgotten at quit, whichever scene is loaded.
#include "menu/forget_menu_choice.h"

#include "menu/check_start_game.h"
#include "platform/engine.h"

namespace zenvi::menu {

// An absent choice already means the main screen: a quit during the first start adds no key to the save.
void ForgetMenuChoice::onQuit() {
    platform::SavedState& store = engine().store();
    if (store.hasKey(KeyID) && store.getInt(KeyID, kMainMenuChoice) != kMainMenuChoice)
        store.setInt(KeyID, kMainMenuChoice);
}

}  // namespace zenvi::menu
