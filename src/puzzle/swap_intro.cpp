/*
 * Adds a tile shuffle to the intro and a switch for the puzzle canvas's pointer input, which works
 * through the ray caster kept in PZ.
 */
#include "puzzle/swap_intro.h"

#include "platform/engine.h"
#include "puzzle/shuffle_step.h"

namespace zenvi::puzzle {

void ShufflingIntro::onCreate() {
    // Inactive objects are searched too, so a canvas that starts hidden is still found.
    if (const platform::SceneObject* const canvas = sceneObject().scene().findIncludingInactive(kPuzzleCanvasName))
        PZ = canvas->getComponent<platform::PointerRayCaster>();
}

void ShufflingIntro::everyPuzzleFrame() {
    // The upper bound is excluded, so the pick is an index into Qube.
    const auto picked = engine().random().range(0, static_cast<std::int32_t>(Qube.size()));
    shuffleStep(Qube, static_cast<std::size_t>(picked));
}

void ShufflingIntro::setCanvasListening(bool listening) const {
    if (platform::PointerRayCaster* const caster = PZ.get()) caster->setEnabled(listening);
}

void ShufflingIntro::visitMemberFields(platform::FieldVisitor& v) {
    platform::visitList(v, "Qube", Qube);
    v.field("PZ", PZ);
}

}  // namespace zenvi::puzzle
