// Widget ray casts in draw order, and delivery of presses, releases and clicks.
#include "platform/events.h"

#include <algorithm>
#include <utility>

#include "platform/canvas.h"
#include "platform/input.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "platform/widgets.h"

namespace zenvi::platform {

namespace {

// A reference to an object reached through a const walk of the scene.
template <class T>
Ref<T> refTo(const T& object) {
    Ref<T> ref;
    ref.rebind(&object);
    return ref;
}

// The canvas a subtree is drawn on, as the walk down the hierarchy goes.
struct CanvasScope {
    const Canvas* canvas = nullptr;
    bool acceptsPointer = false;
};

CanvasScope scopeOf(const SceneObject& object, CanvasScope inherited) {
    const Canvas* canvas = object.getComponent<Canvas>();
    if (canvas == nullptr) return inherited;
    const PointerRayCaster* caster = object.getComponent<PointerRayCaster>();
    return {canvas, caster != nullptr && caster->isActiveAndEnabled()};
}

// Walks the active hierarchy in draw order, numbering every graphic and keeping those under the point.
void collectHits(const SceneObject& object, CanvasScope inherited, Vec2 point, int& depth,
                 std::vector<RaycastResult>& results) {
    if (!object.activeInHierarchy() || object.isPendingDestroy()) return;
    const CanvasScope scope = scopeOf(object, inherited);
    for (const auto& component : object.components()) {
        const auto* graphic = asGraphic(component.get());
        if (graphic == nullptr) continue;
        const int order = depth++;
        if (!scope.acceptsPointer || !graphic->raycastTarget || !graphic->isActiveAndEnabled()) continue;
        if (!graphic->containsScreenPoint(point)) continue;
        results.push_back({refTo(object), refTo(*graphic), scope.canvas->sortingOrder, order});
    }
    for (const auto& child : object.children()) collectHits(*child, scope, point, depth, results);
}

bool frontFirst(const RaycastResult& a, const RaycastResult& b) {
    if (a.sortingOrder != b.sortingOrder) return a.sortingOrder > b.sortingOrder;
    return a.depth > b.depth;
}

template <class Receiver>
bool hasActiveReceiver(const SceneObject& object) {
    return std::any_of(object.components().begin(), object.components().end(), [](const auto& component) {
        return dynamic_cast<const Receiver*>(component.get()) != nullptr && component->isActiveAndEnabled();
    });
}

// The hit object, or the nearest object above it, that takes presses.
SceneObject* downReceiverFor(SceneObject& hit) {
    for (SceneObject* o = &hit; o != nullptr; o = o->parent())
        if (hasActiveReceiver<PointerDownReceiver>(*o)) return o;
    return nullptr;
}

}  // namespace

void EventSystem::raycastAll(const Scene& scene, Vec2 screenPoint,
                             std::vector<RaycastResult>& results) const {
    results.clear();
    int depth = 0;
    for (const auto& root : scene.roots()) collectHits(*root, {}, screenPoint, depth, results);
    std::sort(results.begin(), results.end(), frontFirst);
}

void EventSystem::process(Scene& scene, const Input& input) {
    const bool down = input.pointerDownThisFrame();
    const bool up = input.pointerUpThisFrame();
    if (!down && !up) return;
    // Both edges in one frame: still held means it was released and pressed again; otherwise a quick tap.
    if (down && up && input.pointerHeld()) {
        pointerUp(scene, input.pointerPosition());
        pointerDown(scene, input.pointerPosition());
        return;
    }
    if (down) pointerDown(scene, input.pointerPosition());
    if (up) pointerUp(scene, input.pointerPosition());
}

SceneObject* EventSystem::pressedObject() const {
    return pressed_.get();
}

SceneObject* EventSystem::receiverAt(const Scene& scene, Vec2 screenPoint) {
    raycastAll(scene, screenPoint, hits_);
    if (hits_.empty()) return nullptr;
    SceneObject* const hit = hits_.front().object.get();
    return hit != nullptr ? downReceiverFor(*hit) : nullptr;
}

void EventSystem::activate(SceneObject& target, Vec2 at) {
    Ref<SceneObject> ref;
    ref.rebind(&target);
    const Button* button = target.getComponent<Button>();
    const bool clickArmed = button != nullptr && button->interactable && button->isActiveAndEnabled();
    const PointerEvent event{at, ref, ref};
    deliver<PointerDownReceiver>(target, [&event](PointerDownReceiver& r) { r.onPointerDown(event); });
    // Receivers may hide or destroy the object as they hear the press.
    if (SceneObject* const pressed = ref.get())
        deliver<PointerUpReceiver>(*pressed, [&event](PointerUpReceiver& r) { r.onPointerUp(event); });
    if (!clickArmed) return;
    if (SceneObject* const released = ref.get())
        if (Button* const clicked = released->getComponent<Button>()) clicked->click();
}

template <class Receiver, class Call>
void EventSystem::deliver(SceneObject& target, Call call) {
    // Listed first, since a receiver may add or remove components of the object while it runs.
    receivers_.clear();
    for (const auto& component : target.components())
        if (dynamic_cast<Receiver*>(component.get()) != nullptr && component->isActiveAndEnabled())
            receivers_.emplace_back(component.get());
    for (const Ref<Component>& ref : receivers_) {
        Component* component = ref.get();
        if (component != nullptr && component->isActiveAndEnabled())
            call(*dynamic_cast<Receiver*>(component));
    }
}

void EventSystem::pointerDown(const Scene& scene, Vec2 position) {
    pressed_.reset();
    pressHit_.reset();
    clickArmed_ = false;
    raycastAll(scene, position, hits_);
    if (hits_.empty()) return;
    SceneObject* hit = hits_.front().object.get();
    SceneObject* receiver = downReceiverFor(*hit);
    if (receiver == nullptr) return;  // the widget still blocks whatever lies behind it
    pressed_ = receiver;
    pressHit_ = hit;
    const Button* button = receiver->getComponent<Button>();
    clickArmed_ = button != nullptr && button->interactable && button->isActiveAndEnabled();
    const PointerEvent event{position, pressed_, pressHit_};
    deliver<PointerDownReceiver>(*receiver, [&event](PointerDownReceiver& r) { r.onPointerDown(event); });
}

void EventSystem::pointerUp(const Scene& scene, Vec2 position) {
    const Ref<SceneObject> pressed = std::exchange(pressed_, {});
    const Ref<SceneObject> pressHit = std::exchange(pressHit_, {});
    const bool clickArmed = std::exchange(clickArmed_, false);
    SceneObject* target = pressed.get();
    if (target == nullptr) return;
    // Decided before the release is delivered, since receivers may move or hide widgets when it comes.
    bool releasedOverPress = false;
    if (clickArmed) {
        raycastAll(scene, position, hits_);
        releasedOverPress = !hits_.empty() && downReceiverFor(*hits_.front().object) == target;
    }
    const PointerEvent event{position, pressed, pressHit};
    deliver<PointerUpReceiver>(*target, [&event](PointerUpReceiver& r) { r.onPointerUp(event); });
    if (!releasedOverPress) return;
    target = pressed.get();
    if (Button* button = target != nullptr ? target->getComponent<Button>() : nullptr) button->click();
}

}  // namespace zenvi::platform
