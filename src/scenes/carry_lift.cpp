/*
 * Each frame enlarges the tile now being dragged and sets the one before it back to scale 1;
 * lifted_ remembers which tile is enlarged, and nextChangeTime asks for frames only while it
 * differs from the carried one.
 */
#include "scenes/carry_lift.h"

namespace zenvi::scenes {

void CarryLift::onFrame() { lift(carried()); }

platform::SceneObject* CarryLift::carried() const {
    const puzzle::LongPressDrag* const klick = press.get();
    return klick != nullptr && klick->dragging ? klick->objectToDrag.get() : nullptr;
}

double CarryLift::nextChangeTime() const {
    return carried() == lifted_.get() ? platform::kNoChangeDue : platform::kChangesEveryFrame;
}

void CarryLift::lift(platform::SceneObject* tile) {
    if (tile == lifted_.get()) return;
    // A null tile, as onDisable passes, only puts the old one down.
    if (platform::SceneObject* const down = lifted_.get()) down->transform().setLocalScale({1.0f, 1.0f, 1.0f});
    if (tile != nullptr) tile->transform().setLocalScale({kLiftedScale, kLiftedScale, 1.0f});
    lifted_ = tile;
}

}  // namespace zenvi::scenes
