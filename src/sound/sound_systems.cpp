// SoundSystems: one uniform draw from the clip list at start.
#include "sound/sound_systems.h"

#include "platform/audio_source.h"
#include "platform/engine.h"

namespace zenvi::sound {

void SoundSystems::onStart() {
    platform::SceneObject* const player = Play.get();
    // Returning on an empty list keeps the draw below from being asked for a range of 0 to 0.
    if (Sound.empty() || !player) return;
    const auto index = engine().random().range(0, static_cast<std::int32_t>(Sound.size()));
    platform::AudioSource* const source = player->getComponent<platform::AudioSource>();
    const auto clip = clipAt(Sound, index);
    // An empty entry can be drawn too; then the source keeps its former clip and is not started.
    if (!source || !clip) return;
    source->clip = clip;
    source->play();
}

void SoundSystems::visitFields(platform::FieldVisitor& v) {
    visitClipList(v, "Sound", Sound);
    v.field("Play", Play);
}

}  // namespace zenvi::sound
