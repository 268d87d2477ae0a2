// Pausing by the engine's time scale: a scene that holds PauseGame always starts unpaused.
#pragma once

#include <string_view>

#include "platform/component.h"

namespace zenvi::menu {

// Not 0: every clock, fade and wait on game time slows ten-thousandfold and practically stops, yet
// nothing that divides by the frame length ever sees zero.
inline constexpr float kPausedTimeScale = 0.0001f;
inline constexpr float kRunningTimeScale = 1.0f;

class PauseGame final : public platform::ComponentOf<PauseGame> {
public:
    static constexpr std::string_view kClassName = "PauseGame";
    using ComponentOf::ComponentOf;

    // Bound to the pause and resume buttons.
    void PauseOn();
    void PauseOff();

protected:
    // The time scale outlives the scene, so a scene left while paused must not stay paused.
    void onStart() override { PauseOff(); }
};

}  // namespace zenvi::menu
