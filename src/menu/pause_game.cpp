// Pause and resume set the engine's time scale.
#include "menu/pause_game.h"

#include "platform/engine.h"

namespace zenvi::menu {

void PauseGame::PauseOn() { engine().clock().setTimeScale(kPausedTimeScale); }

void PauseGame::PauseOff() { engine().clock().setTimeScale(kRunningTimeScale); }

}  // namespace zenvi::menu
