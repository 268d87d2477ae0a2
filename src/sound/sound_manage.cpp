// SoundManage: one template copy per effect, and the music fade-in on every frame until it is done.
#include "sound/sound_manage.h"

#include "platform/engine.h"
#include "platform/scene.h"
#include "sound/music_fade.h"

namespace zenvi::sound {

// The clip and the template are checked before anything is instantiated, so a bad number leaves no
// stray copy in the scene.
void SoundManage::PlaySound(std::int32_t soundNum) {
    const auto clip = clipAt(audioClips, soundNum);
    platform::SceneObject* const source = sfx.get();
    if (!clip || !source) return;
    platform::SceneObject& copy = sceneObject().scene().instantiate(*source);
    copy.transform().setPosition({0.0f, 0.0f, 0.0f});
    copy.transform().setRotation(platform::Quat::identity());
    platform::AudioSource* const player = copy.getComponent<platform::AudioSource>();
    if (!player) {
        // The copy already exists at this point, so it has to be removed when it carries no
        // source.
        engine().destroy(copy);
        return;
    }
    player->clip = clip;
    player->play();
    // The destruction is delayed by the clip's length, so the copy outlives its own sound.
    engine().destroy(copy, clip->length());
}

// Each step starts from the source's current volume: a 0.02 second frame adds 0.004, so a fade
// from silence takes about 2.5 seconds. While SGame is unset, Check stays true and the fade waits.
void SoundManage::onFrame() {
    if (!Check) return;
    platform::AudioSource* const music = SGame.get();
    if (!music) return;
    music->setVolume(fadeStep(music->volume(), engine().clock().deltaTime()));
    if (fadeReached(music->volume())) Check = false;
}

void SoundManage::visitFields(platform::FieldVisitor& v) {
    v.field("SGame", SGame);
    v.field("Check", Check);
    v.field("sfx", sfx);
    visitClipList(v, "audioClips", audioClips);
}

SoundManage* findSoundManage(const platform::Scene& scene) {
    platform::SceneObject* const holder = scene.find(kSoundManagerName);
    return holder ? holder->getComponent<SoundManage>() : nullptr;
}

}  // namespace zenvi::sound
