#include "scenes/carry_lift.h"

namespace zenvi::scenes {

void CarryLift::onFrame() {
    const puzzle::LongPressDrag* const klick = press.get();
    lift(klick != nullptr && klick->dragging ? klick->objectToDrag.get() : nullptr);
}

void CarryLift::lift(platform::SceneObject* tile) {
    if (tile == lifted_.get()) return;
    if (platform::SceneObject* const down = lifted_.get()) down->transform().setLocalScale({1.0f, 1.0f, 1.0f});
    if (tile != nullptr) tile->transform().setLocalScale({kLiftedScale, kLiftedScale, 1.0f});
    lifted_ = tile;
}

}  // namespace zenvi::scenes
