// Pause and resume set the engine's time scale; turning away from a running puzzle pauses it.
#include "menu/pause_game.h"

#include "platform/engine.h"

namespace zenvi::menu {

void PauseGame::PauseOn() { engine().clock().setTimeScale(kPausedTimeScale); }

void PauseGame::PauseOff() { engine().clock().setTimeScale(kRunningTimeScale); }

void PauseGame::onStart() {
    PauseOff();
    focusToken_ = engine().services().focus.subscribe([this](platform::FocusChange change) {
        if (change == platform::FocusChange::Lost) onFocusLost();
    });
}

void PauseGame::onDestroy() { engine().services().focus.unsubscribe(focusToken_); }

// Only a running clock is worth stopping; the player comes back to the pause card and resumes from it.
void PauseGame::onFocusLost() {
    const platform::Component* const controller = clock.get();
    if (!isActiveAndEnabled() || controller == nullptr || !controller->isActiveAndEnabled()) return;
    if (engine().clock().timeScale() != kRunningTimeScale) return;
    if (platform::Button* const button = pauseButton.get()) button->click();
}

}  // namespace zenvi::menu
