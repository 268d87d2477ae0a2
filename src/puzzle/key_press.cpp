// Key presses by the pointer's rules: the same ray casts, the same receivers, in the same order.
#include "puzzle/key_press.h"

#include <vector>

#include "platform/canvas.h"
#include "platform/engine.h"
#include "platform/scene_object.h"
#include "platform/widgets.h"

namespace zenvi::puzzle {
namespace {

// The object that takes a press on the widget: the nearest at or above it with a receiver, as for a pointer.
platform::SceneObject* receiverOf(platform::SceneObject* hit) {
    for (platform::SceneObject* at = hit; at != nullptr; at = at->parent())
        for (const auto& component : at->components())
            if (dynamic_cast<platform::PointerDownReceiver*>(component.get()) != nullptr &&
                component->isActiveAndEnabled())
                return at;
    return nullptr;
}

template <class Receiver, class Call>
void deliver(platform::SceneObject& target, Call call) {
    // Listed first, since a receiver may add or remove components of the object while it runs.
    std::vector<platform::Ref<platform::Component>> receivers;
    for (const auto& component : target.components())
        if (dynamic_cast<Receiver*>(component.get()) != nullptr && component->isActiveAndEnabled())
            receivers.emplace_back(component.get());
    for (const auto& ref : receivers)
        if (platform::Component* const component = ref.get();
            component != nullptr && component->isActiveAndEnabled())
            call(*dynamic_cast<Receiver*>(component));
}

bool isWithin(const platform::SceneObject* object, const platform::SceneObject& root) {
    for (; object != nullptr; object = object->parent())
        if (object == &root) return true;
    return false;
}

}  // namespace

platform::Vec2 screenPointOf(const platform::SceneObject& object, platform::Engine& engine) {
    const platform::Vec3 at = object.transform().position();
    if (platform::Canvas::enclosing(object) != nullptr) return {at.x, at.y};
    const platform::Vec3 screen = engine.camera().worldToScreen(at);
    return {screen.x, screen.y};
}

platform::SceneObject* widgetUnder(platform::Engine& engine, platform::Vec2 point) {
    std::vector<platform::RaycastResult> hits;
    engine.events().raycastAll(engine.scene(), point, hits);
    return hits.empty() ? nullptr : hits.front().object.get();
}

bool pressAndReleaseWidgetAt(platform::Engine& engine, platform::Vec2 point) {
    platform::SceneObject* const hit = widgetUnder(engine, point);
    platform::SceneObject* const target = receiverOf(hit);
    if (target == nullptr) return false;
    const platform::PointerEvent event{point, target, hit};
    deliver<platform::PointerDownReceiver>(*target, [&](auto& r) { r.onPointerDown(event); });
    deliver<platform::PointerUpReceiver>(*target, [&](auto& r) { r.onPointerUp(event); });
    return true;
}

bool pressButtonAsPointer(platform::Engine& engine, platform::Button& button) {
    if (!button.interactable || !button.isActiveAndEnabled()) return false;
    const platform::SceneObject& object = button.sceneObject();
    if (!isWithin(widgetUnder(engine, screenPointOf(object, engine)), object)) return false;
    button.click();
    return true;
}

}  // namespace zenvi::puzzle
