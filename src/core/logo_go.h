// LogoGo: writes the start-up values of the saved state, runs the logo timeline and loads the main menu.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/animation.h"
#include "platform/component.h"
#include "platform/store.h"

namespace zenvi::core {

// The trigger that starts the logo's and the fade's closing animations.
inline constexpr std::string_view kLogoPlayTrigger = "Play";
// Game time since the logo scene started at which the closing animations begin, and the menu loads.
inline constexpr float kLogoPlaySeconds = 4.0f;
inline constexpr float kLogoMenuSeconds = 6.5f;
// The start counter stops here; the rate prompt also writes it to retire itself.
inline constexpr std::int32_t kStartCountLimit = 99;

// The start counter after one more start: counts up to the limit and stays there.
constexpr std::int32_t countedStart(std::int32_t stored) {
    return stored < kStartCountLimit ? stored + 1 : stored;
}

// The start-up values: packs 1 and 2 open, the start counter one further, this run's puzzle count at 0.
void writeStartValues(platform::SavedState& store);

class LogoGo final : public platform::ComponentOf<LogoGo> {
  public:
    static constexpr std::string_view kClassName = "LogoGo";
    using ComponentOf::ComponentOf;

    float StartGame = 0.0f;  // game time since the logo scene started
    platform::Ref<platform::Animator> Fade;
    platform::Ref<platform::Animator> Logo;

    void visitFields(platform::FieldVisitor& v) override;

  protected:
    void onStart() override;
    void onFrame() override;
};

}  // namespace zenvi::core
