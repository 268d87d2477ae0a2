// Pausing by the engine's time scale: a scene that holds PauseGame always starts unpaused.
#pragma once

#include <string_view>

#include "platform/component.h"
#include "platform/services.h"
#include "platform/widgets.h"

namespace zenvi::menu {

// Not 0: every clock, fade and wait on game time slows ten-thousandfold and practically stops, yet
// nothing that divides by the frame length ever sees zero.
inline constexpr float kPausedTimeScale = 0.0001f;
inline constexpr float kRunningTimeScale = 1.0f;

class PauseGame final : public platform::ComponentOf<PauseGame> {
public:
    static constexpr std::string_view kClassName = "PauseGame";
    using ComponentOf::ComponentOf;

    // Set by the scene, for a game that pauses itself when the player turns away: the pause button,
    // pressed for the player then, and the puzzle controller, enabled while its clock runs.
    platform::Ref<platform::Button> pauseButton;
    platform::Ref<platform::Component> clock;

    // Bound to the pause and resume buttons.
    void PauseOn();
    void PauseOff();

protected:
    // The time scale outlives the scene, so a scene left while paused must not stay paused.
    void onStart() override;
    void onDestroy() override;

private:
    void onFocusLost();

    platform::SubscriptionToken focusToken_;
};

}  // namespace zenvi::menu
