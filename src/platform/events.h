// The widget event system: pointer ray casts through canvases and pointer-down/up delivery.
#pragma once

#include <vector>

#include "platform/math.h"
#include "platform/object.h"
#include "platform/pointer.h"

namespace zenvi::platform {

class Component;
class Graphic;
class Input;
class Scene;
class SceneObject;

// One widget under the pointer.
struct RaycastResult {
    Ref<SceneObject> object;
    Ref<Graphic> graphic;
    int sortingOrder = 0;  // of the widget's canvas
    int depth = 0;         // place in the draw order of the whole scene; higher is drawn later
};

// Finds the widgets under the pointer and tells components about presses and releases. A press goes to
// the nearest object at or above the front-most widget that has a pointer-down receiver; the release
// goes to that same object, and clicks its button if the pointer comes up over it again.
class EventSystem {
  public:
    // Fills `results` with every widget that accepts presses at the point, front-most first: higher canvas
    // sorting order first, then later in draw order (children after parents, later siblings after earlier).
    void raycastAll(const Scene& scene, Vec2 screenPoint, std::vector<RaycastResult>& results) const;

    // Sends this frame's pointer-down and pointer-up to the widgets under the pointer.
    void process(Scene& scene, const Input& input);

    // The object that received the press being held, or none.
    SceneObject* pressedObject() const;

    // The object a press at the point would go to (the front-most widget's nearest receiver), or none.
    SceneObject* receiverAt(const Scene& scene, Vec2 screenPoint);
    // Presses and releases the object as a quick tap at `at` over it would: its pointer-down and pointer-up
    // receivers hear them, and its button clicks if it is interactable. Keys press controls this way.
    void activate(SceneObject& target, Vec2 at);

  private:
    void pointerDown(const Scene& scene, Vec2 position);
    void pointerUp(const Scene& scene, Vec2 position);
    // Calls `call` on every active receiver of that kind on the object, in component order.
    template <class Receiver, class Call>
    void deliver(SceneObject& target, Call call);

    Ref<SceneObject> pressed_;
    Ref<SceneObject> pressHit_;
    bool clickArmed_ = false;  // the press began on an interactable button
    // Scratch lists, kept so that a press allocates nothing once they have grown.
    std::vector<RaycastResult> hits_;
    std::vector<Ref<Component>> receivers_;
};

}  // namespace zenvi::platform
