// The carry that every drag component shares: the pointer ray cast, picking a tile up, and putting it down.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "platform/component.h"
#include "platform/events.h"
#include "platform/math.h"
#include "platform/object.h"
#include "platform/widgets.h"

namespace zenvi::platform {
class SceneObject;
class Transform;
}  // namespace zenvi::platform

namespace zenvi::puzzle {

// The tag that marks a tile scene object as something the pointer may pick up.
inline constexpr std::string_view kDraggableTag = "UIDraggable";

// The fields and steps of carrying one tile. The drag components derive from it and decide when a carry
// starts and when it ends; positions are screen pixels, as tiles are widgets on a screen-space canvas.
class DragCarrier : public platform::Component {
  public:
    static constexpr std::string_view DRAGGABLE_TAG = kDraggableTag;

    explicit DragCarrier(platform::SceneObject& owner) : Component(owner) {}

    bool dragging = false;
    platform::Vec2 originalPosition{};
    platform::Ref<platform::SceneObject> objectToDrag;  // its transform is the carried tile's
    platform::Ref<platform::Image> objectToDragImage;
    // Refilled by every ray cast, so a steady drag allocates nothing once it has grown.
    std::vector<platform::RaycastResult> hitObjects;
    // While keys hold a tile, the keys' cursor stands in for the pointer: the carry follows it and the drop
    // looks under it. None while the pointer drives.
    std::optional<platform::Vec2> keyPointer;

    // The front-most widget's object under the pointer, or none.
    platform::SceneObject* GetObjectUnderMouse();
    // That object's transform when it is itself a draggable tile; a tile covered by anything else is not.
    platform::Transform* GetDraggableTransformUnderMouse();

  protected:
    DragCarrier(const DragCarrier&) = default;

    // objectToDrag := the draggable under the pointer; when there is one it is picked up: drawn above its
    // siblings, its start remembered, and made transparent to later ray casts. True when one was found.
    bool pickUpUnderPointer();
    // The tile's pivot follows the pointer exactly, with no grab offset.
    void carryToPointer();
    // Swaps with the tile now under the pointer, or returns to the start; a no-op with nothing carried.
    void dropCarried();

    void visitHeadFields(platform::FieldVisitor& v);  // dragging, originalPosition
    void visitTailFields(platform::FieldVisitor& v);  // objectToDrag, objectToDragImage, hitObjects

    // The pointer's place, or the keys' cursor while they drive.
    platform::Vec2 pointerPoint() const;

  private:
    void startCarry(platform::Transform& tile);
    void placeCarried(platform::Transform& carried);
};

}  // namespace zenvi::puzzle
