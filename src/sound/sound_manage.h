// SoundManage: the effect player of a puzzle scene, found by the name "SoundManager"; it also fades the music
// in.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/audio_source.h"
#include "platform/component.h"
#include "platform/scene_object.h"
#include "sound/clip_fields.h"

namespace zenvi::sound {

// The name of the scene object that carries the effect player.
inline constexpr std::string_view kSoundManagerName = "SoundManager";
// Sound numbers: indexes into the effect list.
inline constexpr std::int32_t kTapSound = 0;
inline constexpr std::int32_t kCoinSound = 1;

class SoundManage final : public platform::ComponentOf<SoundManage> {
  public:
    static constexpr std::string_view kClassName = "SoundManage";
    using ComponentOf::ComponentOf;

    platform::Ref<platform::AudioSource> SGame;
    bool Check = true;
    platform::Ref<platform::SceneObject> sfx;
    ClipList audioClips;

    // Plays effect soundNum on a fresh copy of sfx, destroyed when the clip ends, so effects overlap.
    // A number outside the list, or a missing template or source, plays nothing.
    void PlaySound(std::int32_t soundNum);

    void visitFields(platform::FieldVisitor& v) override;
    // Only the music's fade moves by itself.
    double nextChangeTime() const override { return Check ? platform::kChangesEveryFrame : platform::kNoChangeDue; }

  protected:
    void onFrame() override;
};

// The effect player of the loaded scene, or none when "SoundManager" is missing or carries none.
SoundManage* findSoundManage(const platform::Scene& scene);

}  // namespace zenvi::sound
