// The fade-and-load sequence and the music fade-out that runs alongside it.
#include "core/ping_load.h"

#include <vector>

#include "platform/engine.h"

namespace zenvi::core {

void PingLoad::Activate(std::string_view sceneName) {
    if (platform::Animator* const fade = Fade.get()) {
        fade->play(kFadeOnState);
        fade->speed = kFadeOnSpeed;
    }
    startRoutine(Load(std::string(sceneName)));
    Check = true;
    // The fade's second is time enough to make the next scene's pictures and sounds elsewhere.
    engine().prepareScene(sceneName);
}

void PingLoad::ActivatePack(std::string_view sceneName) {
    Activate(sceneName);
    platform::Analytics& analytics = *engine().services().analytics;
    analytics.logEvent(kPackEvent, {{analytics.levelNameParameter(), std::string(sceneName)}});
}

platform::Routine PingLoad::Load(std::string sceneName) {
    co_await platform::WaitSeconds{kFadeLoadDelay};
    engine().loadScene(sceneName);
}

void PingLoad::onFrame() {
    if (!Check) return;
    platform::AudioSource* const music = SGame.get();
    // Without a music source there is nothing left to fade.
    if (music == nullptr) {
        Check = false;
        return;
    }
    music->setVolume(music->volume() - engine().clock().deltaTime());
    if (music->volume() <= kSilentVolume) Check = false;
}

void PingLoad::visitFields(platform::FieldVisitor& v) {
    v.field("Fade", Fade);
    v.field("Check", Check);
    v.field("SGame", SGame);
}

}  // namespace zenvi::core
