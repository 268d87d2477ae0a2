// SoundSystems: plays one clip, drawn at random from its list, when its scene object starts.
#pragma once

#include <string_view>

#include "platform/component.h"
#include "platform/scene_object.h"
#include "sound/clip_fields.h"

namespace zenvi::sound {

class SoundSystems final : public platform::ComponentOf<SoundSystems> {
  public:
    static constexpr std::string_view kClassName = "SoundSystems";
    using ComponentOf::ComponentOf;

    ClipList Sound;
    platform::Ref<platform::SceneObject> Play;  // carries the sound source that plays the clip

    void visitFields(platform::FieldVisitor& v) override;

  protected:
    // An empty list, or no source on Play, plays nothing.
    void onStart() override;
};

}  // namespace zenvi::sound
