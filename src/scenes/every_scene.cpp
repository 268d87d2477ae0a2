// The parts every scene carries, added after its own builder has run.
#include "scenes/every_scene.h"

#include <string>
#include <utility>

#include "core/saved_keys.h"
#include "core/seeing_options.h"
#include "platform/engine.h"
#include "menu/forget_menu_choice.h"
#include "scenes/spoken_names.h"
#include "sound/saved_sound.h"
#include "text/language.h"

namespace zenvi::scenes {

void addEverySceneParts(platform::Scene& scene) {
    platform::SceneObject& session = scene.createObject("Session");
    session.addComponent<sound::SavedSound>().KeyID = std::string(core::keys::kSoundChoice);
    session.addComponent<menu::ForgetMenuChoice>().KeyID = std::string(core::keys::kMenuScreenChoice);
}

platform::SceneRegistry::Builder withEverySceneParts(platform::SceneRegistry::Builder build) {
    if (!build) return build;
    return [build = std::move(build)](platform::Scene& scene) {
        core::applySeeingOptions(scene.engine());
        // The language is settled before anything of the scene, or a service, says a word.
        text::texts(scene.engine());
        build(scene);
        addEverySceneParts(scene);
        scene.engine().services().announcer->announce(spokenSceneName(text::texts(scene.engine()), scene.name()));
    };
}

}  // namespace zenvi::scenes
