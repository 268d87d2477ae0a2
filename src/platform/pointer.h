// Pointer events for widgets, and the interfaces components implement to receive them.
#pragma once

#include "platform/math.h"
#include "platform/object.h"

namespace zenvi::platform {

class SceneObject;

// One pointer-down or pointer-up as the event system delivers it.
struct PointerEvent {
    Vec2 position;                   // screen pixels of the design resolution
    Ref<SceneObject> pressedObject;  // the object that received the pointer-down
    Ref<SceneObject> pressHit;       // the front-most widget the ray cast hit at the press
};

// Implemented by components that want the pointer going down on their scene object (or a widget below
// it that has no receiver of its own).
class PointerDownReceiver {
  public:
    virtual ~PointerDownReceiver() = default;
    virtual void onPointerDown(const PointerEvent& event) = 0;
};

// Implemented by components that want the release of a pointer that went down on their scene object,
// wherever the pointer is by then.
class PointerUpReceiver {
  public:
    virtual ~PointerUpReceiver() = default;
    virtual void onPointerUp(const PointerEvent& event) = 0;
};

}  // namespace zenvi::platform
