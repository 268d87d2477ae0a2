// PingLoad: fades the screen and the music out and loads the named scene one second later.
#pragma once

#include <string>
#include <string_view>

#include "platform/animation.h"
#include "platform/audio_source.h"
#include "platform/component.h"
#include "platform/routine.h"

namespace zenvi::core {

// The fade's state and speed: at twice normal speed the screen is dark before the load.
inline constexpr std::string_view kFadeOnState = "FadeOn";
inline constexpr float kFadeOnSpeed = 2.0f;
// Game time between the start of the fade and the scene load.
inline constexpr float kFadeLoadDelay = 1.0f;
// The music counts as silent from this volume down; the fade-out stops there.
inline constexpr float kSilentVolume = 0.01f;
// The analytics event of a pack opened from the menu.
inline constexpr std::string_view kPackEvent = "Pack";

class PingLoad final : public platform::ComponentOf<PingLoad> {
  public:
    static constexpr std::string_view kClassName = "PingLoad";
    using ComponentOf::ComponentOf;

    platform::Ref<platform::Animator> Fade;
    bool Check = false;  // true while the music fades out
    platform::Ref<platform::AudioSource> SGame;

    void visitFields(platform::FieldVisitor& v) override;
    // Only the music's fade-out moves by itself.
    double nextChangeTime() const override { return Check ? platform::kChangesEveryFrame : platform::kNoChangeDue; }

    // Fades the screen and the music, then loads the scene one second of game time later.
    void Activate(std::string_view sceneName);
    // The same for a pack control, which also tells analytics which pack was opened.
    void ActivatePack(std::string_view sceneName);

  protected:
    // The music fade-out: 1.0 volume per second of game time.
    void onFrame() override;

  private:
    // Ends with the scene object, so leaving the scene by other means drops the pending load.
    platform::Routine Load(std::string sceneName);
};

}  // namespace zenvi::core
