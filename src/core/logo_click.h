// LogoClick: fires a logo's "Click" trigger and fades the music in from a tenth of full volume.
#pragma once

#include <string_view>

#include "platform/animation.h"
#include "platform/audio_source.h"
#include "platform/component.h"

namespace zenvi::core {

inline constexpr std::string_view kLogoClickTrigger = "Click";
// The music starts quiet and rises by half its range per second of game time, so it is full 1.8 s later.
inline constexpr float kMusicStartVolume = 0.1f;
inline constexpr float kMusicRisePerSecond = 0.5f;

class LogoClick final : public platform::ComponentOf<LogoClick> {
  public:
    static constexpr std::string_view kClassName = "LogoClick";
    using ComponentOf::ComponentOf;

    platform::Ref<platform::Animator> Logo;
    platform::Ref<platform::AudioSource> SGame;

    void visitFields(platform::FieldVisitor& v) override {
        v.field("Logo", Logo);
        v.field("SGame", SGame);
    }

  protected:
    void onStart() override;
    // The sound source holds its volume at 1, so the rise simply stops there.
    void onFrame() override;
};

}  // namespace zenvi::core
