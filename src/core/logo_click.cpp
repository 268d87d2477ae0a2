// The logo's click and the music fade-in.
#include "core/logo_click.h"

#include "platform/engine.h"

namespace zenvi::core {

void LogoClick::onStart() {
    if (platform::Animator* const logo = Logo.get()) logo->setTrigger(kLogoClickTrigger);
    // onFrame only adds to the volume the source already holds, so the fade-in needs this low
    // start.
    if (platform::AudioSource* const music = SGame.get()) music->setVolume(kMusicStartVolume);
}

void LogoClick::onFrame() {
    // The step scales with the frame's time, whatever the frame rate: a 0.02 s frame adds 0.01.
    if (platform::AudioSource* const music = SGame.get())
        music->setVolume(music->volume() + kMusicRisePerSecond * engine().clock().deltaTime());
}

}  // namespace zenvi::core
