// The menu choice forgotten at quit, whichever scene is loaded.
#include "menu/forget_menu_choice.h"

#include "menu/check_start_game.h"
#include "platform/engine.h"

namespace zenvi::menu {

void ForgetMenuChoice::onQuit() { engine().store().setInt(KeyID, kMainMenuChoice); }

}  // namespace zenvi::menu
