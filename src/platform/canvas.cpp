// Canvas lookup for widgets and colliders.
#include "platform/canvas.h"

#include "platform/scene_object.h"

namespace zenvi::platform {

Canvas* Canvas::enclosing(const SceneObject& object) {
    // The walk starts at the object itself, so its own canvas wins over a parent's.
    for (const SceneObject* o = &object; o != nullptr; o = o->parent())
        if (Canvas* canvas = o->getComponent<Canvas>()) return canvas;
    return nullptr;
}

bool PointerRayCaster::acceptsPointer(const SceneObject& object) {
    const Canvas* canvas = Canvas::enclosing(object);
    if (canvas == nullptr) return false;
    // Only the nearest canvas's own object is searched: a nested canvas without a caster refuses
    // the pointer even under one that has it.
    const PointerRayCaster* caster = canvas->sceneObject().getComponent<PointerRayCaster>();
    return caster != nullptr && caster->isActiveAndEnabled();
}

}  // namespace zenvi::platform
