// The shared carry: one ray cast per decision, never per frame, and a drop that moves positions only.
#include "puzzle/drag_carry.h"

#include <string>

#include "platform/engine.h"
#include "platform/scene_object.h"
#include "puzzle/move_counter.h"

namespace zenvi::puzzle {

namespace {

// Moves one tile from pick-up to drop. pickUpUnderPointer casts a ray and stores the tile it hits
// in objectToDrag, and startCarry saves where it lay. carryToPointer then moves it, and
// dropCarried casts again to choose between an exchange and a return. The pick-up has to come
// first, because the drop relies on originalPosition and on the carried image no longer catching
// rays.
platform::Vec3 onScreenPlane(platform::Vec2 point) {
    return {point.x, point.y, 0.0f};
}

}  // namespace

platform::SceneObject* DragCarrier::GetObjectUnderMouse() {
    platform::Engine& engine = this->engine();
    engine.events().raycastAll(sceneObject().scene(), pointerPoint(), hitObjects);
    return hitObjects.empty() ? nullptr : hitObjects.front().object.get();
}

platform::Transform* DragCarrier::GetDraggableTransformUnderMouse() {
    platform::SceneObject* const hit = GetObjectUnderMouse();
    return hit != nullptr && hit->compareTag(DRAGGABLE_TAG) ? &hit->transform() : nullptr;
}

bool DragCarrier::pickUpUnderPointer() {
    platform::Transform* const tile = GetDraggableTransformUnderMouse();
    // Assigned on a miss too, so carryToPointer then finds no tile and does nothing.
    objectToDrag = tile != nullptr ? &tile->sceneObject() : nullptr;
    if (tile != nullptr) startCarry(*tile);
    return tile != nullptr;
}

void DragCarrier::startCarry(platform::Transform& tile) {
    platform::SceneObject& object = tile.sceneObject();
    dragging = true;
    object.setAsLastSibling();
    const platform::Vec3 start = tile.position();
    // Only x and y are kept; whatever goes back to this place is put at z 0 by onScreenPlane.
    originalPosition = {start.x, start.y};
    objectToDragImage = object.getComponent<platform::Image>();
    // The carried tile lies right under the pointer, so without this the drop's ray cast would hit
    // it instead of the tile below.
    if (platform::Image* const image = objectToDragImage.get()) image->raycastTarget = false;
}

void DragCarrier::carryToPointer() {
    platform::SceneObject* const carried = objectToDrag.get();
    if (carried == nullptr) return;
    carried->transform().setPosition(onScreenPlane(pointerPoint()));
}

platform::Vec2 DragCarrier::pointerPoint() const {
    return keyPointer ? *keyPointer : engine().input().pointerPosition();
}

void DragCarrier::dropCarried() {
    if (!objectToDrag.isSet()) return;
    // A carried tile that went away mid-drag leaves nothing to place, but the carry still ends.
    if (platform::SceneObject* const carried = objectToDrag.get()) placeCarried(carried->transform());
    // Restored only after placeCarried has cast its ray, or the carried tile would be found as its
    // own target.
    if (platform::Image* const image = objectToDragImage.get()) image->raycastTarget = true;
    objectToDrag.reset();
}

void DragCarrier::placeCarried(platform::Transform& carried) {
    platform::Transform* const target = GetDraggableTransformUnderMouse();
    if (target != nullptr) {
        // The target's place must be read before the target moves. A tile lifted at (100, 50) and
        // dropped on one at (300, 50) goes to (300, 50), and the other goes to (100, 50); in
        // reverse order both would end at (100, 50).
        carried.setPosition(target->position());
        target->setPosition(onScreenPlane(originalPosition));
        countMove(sceneObject().scene());  // an exchange; a tile put back is no move
    } else {
        carried.setPosition(onScreenPlane(originalPosition));
    }
}

void DragCarrier::visitHeadFields(platform::FieldVisitor& v) {
    v.field("dragging", dragging);
    v.field("originalPosition", originalPosition);
}

void DragCarrier::visitTailFields(platform::FieldVisitor& v) {
    v.field("objectToDrag", objectToDrag);
    v.field("objectToDragImage", objectToDragImage);
    v.beginList("hitObjects", hitObjects.size());
    for (std::size_t i = 0; i < hitObjects.size(); ++i) v.field(std::to_string(i), hitObjects[i].object);
    v.endList();
}

}  // namespace zenvi::puzzle
