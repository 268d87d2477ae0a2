// SoundM: plays one fixed sound source when a control of the scene asks for it.
#pragma once

#include <string_view>

#include "platform/audio_source.h"
#include "platform/component.h"

namespace zenvi::sound {

class SoundM final : public platform::ComponentOf<SoundM> {
  public:
    static constexpr std::string_view kClassName = "SoundM";
    using ComponentOf::ComponentOf;

    platform::Ref<platform::AudioSource> Shop;

    // Starts Shop from the beginning; nothing when it is not set.
    void SongM();

    void visitFields(platform::FieldVisitor& v) override { v.field("Shop", Shop); }
};

}  // namespace zenvi::sound
