// The logo scene: start-up writes once, then the timeline by game time.
#include "core/logo_go.h"

#include "core/saved_keys.h"
#include "core/scene_names.h"
#include "platform/engine.h"

namespace zenvi::core {
namespace {

void trigger(const platform::Ref<platform::Animator>& animator, std::string_view name) {
    if (platform::Animator* const target = animator.get()) target->setTrigger(name);
}

}  // namespace

void writeStartValues(platform::SavedState& store) {
    store.setInt(keys::kSysCall, 0);
    // Packs 1 and 2 are free, whatever the saved state says.
    store.setInt(keys::kPack1, 1);
    store.setInt(keys::kPack2, 1);
    store.setInt(keys::kRateIt, countedStart(store.getInt(keys::kRateIt, 0)));
    // The rate prompt counts the puzzles of this run only.
    store.setInt(keys::kRatePuzzle, 0);
}

// The logo scene is reached only through the opening scene, so this runs once per application start.
void LogoGo::onStart() { writeStartValues(engine().store()); }

// Both marks are tested in one frame, so a frame that crosses both still sets the triggers.
void LogoGo::onFrame() {
    StartGame += engine().clock().deltaTime();
    if (StartGame >= kLogoPlaySeconds) {
        trigger(Logo, kLogoPlayTrigger);
        trigger(Fade, kLogoPlayTrigger);
    }
    if (StartGame >= kLogoMenuSeconds) engine().loadScene(kMenuScene);
}

void LogoGo::visitFields(platform::FieldVisitor& v) {
    v.field("StartGame", StartGame);
    v.field("Fade", Fade);
    v.field("Logo", Logo);
}

}  // namespace zenvi::core
