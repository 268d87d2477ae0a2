// The focus among the front screen's controls: which controls count, which screen is in front, and the
// frame's keys applied to them.
#include "platform/focus_navigator.h"

#include <algorithm>
#include <utility>

#include "platform/canvas.h"
#include "platform/engine.h"
#include "platform/events.h"
#include "platform/focus_navigation.h"
#include "platform/focus_scope.h"
#include "platform/input.h"
#include "platform/scene.h"
#include "platform/widgets.h"

namespace zenvi::platform {

namespace {

// The graphic that shows the button: its own, else the one it tints.
const Graphic* faceOf(const SceneObject& object, const Button& button) {
    // Components are tried in their stored order, so the first enabled graphic on the button's own
    // object wins. The fallback may be null, which both callers check before asking for a
    // rectangle.
    for (const auto& component : object.components())
        if (const Graphic* graphic = asGraphic(component.get());
            graphic != nullptr && graphic->isActiveAndEnabled())
            return graphic;
    return button.targetGraphic.get();
}

Vec2 centreOf(const Rect& r) {
    return {r.x + r.width * 0.5f, r.y + r.height * 0.5f};
}

bool onScreen(const Scene& scene, Vec2 point) {
    const Screen& screen = scene.engine().screen();
    return point.x >= 0.0f && point.y >= 0.0f && point.x <= static_cast<float>(screen.width()) &&
           point.y <= static_cast<float>(screen.height());
}

// Walks the tree depth first, parent before children. An inactive or dying object ends the walk
// for its whole subtree, whereas a button that fails a later test is merely left out and its
// children are still visited.
void collect(const Scene& scene, const SceneObject& object, EventSystem& events,
             std::vector<FocusControl>& out) {
    if (!object.activeInHierarchy() || object.isPendingDestroy()) return;
    if (Button* const button = object.getComponent<Button>();
        button != nullptr && button->interactable && button->isActiveAndEnabled()) {
        if (const Graphic* const face = faceOf(object, *button)) {
            const Rect rect = face->screenRect();
            const Vec2 centre = centreOf(rect);
            // The screen test comes first, so no receiver is looked up for a centre outside the
            // screen. Comparing the receiver with this very object drops a button whose centre
            // another object would answer for.
            if (onScreen(scene, centre) && events.receiverAt(scene, centre) == &object)
                out.push_back({button, rect});
        }
    }
    for (const auto& child : object.children()) collect(scene, *child, events, out);
}

// The result points into `controls`, so it holds only while that vector lives unchanged. Null is
// turned away first, or it would match an entry whose own button reference is empty.
const FocusControl* controlFor(const std::vector<FocusControl>& controls, const Button* button) {
    if (button == nullptr) return nullptr;
    const auto found = std::find_if(controls.begin(), controls.end(),
                                    [button](const FocusControl& c) { return c.button.get() == button; });
    return found == controls.end() ? nullptr : &*found;
}

std::vector<Rect> rectsOf(const std::vector<FocusControl>& controls) {
    std::vector<Rect> rects;
    rects.reserve(controls.size());
    for (const FocusControl& c : controls) rects.push_back(c.rect);
    return rects;
}

// Presses a button as a tap at its centre would, if a tap there would reach it: a guard laid over a menu
// holds keys off as it holds the pointer.
bool press(const Scene& scene, Button* button, EventSystem& events) {
    // Shortcut and back buttons come straight from the scope, not from the collected list, so
    // everything `collect` asks of a button except the screen bounds is asked again here.
    if (button == nullptr || !button->interactable || !button->isActiveAndEnabled()) return false;
    const Graphic* const face = faceOf(button->sceneObject(), *button);
    if (face == nullptr) return false;
    const Vec2 centre = centreOf(face->screenRect());
    if (events.receiverAt(scene, centre) != &button->sceneObject()) return false;
    events.activate(button->sceneObject(), centre);
    return true;
}

}  // namespace

std::vector<FocusControl> focusControls(const Scene& scene, const SceneObject& scopeRoot,
                                        EventSystem& events) {
    std::vector<FocusControl> controls;
    collect(scene, scopeRoot, events, controls);
    return controls;
}

FocusScope* frontScope(const Scene& scene) {
    FocusScope* front = nullptr;
    int frontOrder = 0;
    // Objects are visited in draw order, so a later scope on an equal canvas is drawn over an earlier one.
    scene.forEachObject([&](SceneObject& object) {
        FocusScope* const scope = object.getComponent<FocusScope>();
        if (scope == nullptr || !scope->isActiveAndEnabled() || object.isPendingDestroy()) return;
        const Canvas* const canvas = Canvas::enclosing(object);
        const int order = canvas != nullptr ? canvas->sortingOrder : 0;
        // Equal orders replace the earlier scope: visited with orders 0, 10, 10, 5, the third one
        // wins. The null test lets a first scope with a negative order in, although `frontOrder`
        // starts at 0.
        if (front == nullptr || order >= frontOrder) {
            front = scope;
            frontOrder = order;
        }
    });
    return front;
}

bool FocusNavigator::menuOpen(const Scene& scene) const {
    return frontScope(scene) != nullptr;
}

Button* FocusNavigator::focused() const {
    return focused_.get();
}

// Tries the current focus, then the main actions in list order, then the first control in reading
// order. The result points into `controls` and is null only when that is empty.
const FocusControl* FocusNavigator::settle(FocusScope& scope, const std::vector<FocusControl>& controls) {
    // Only a change of scope loads the remembered button; within the same scope `focused_` is
    // already the newer value.
    if (scope_.get() != &scope) {
        scope_ = &scope;
        focused_ = scope.remembered.get();
    }
    const FocusControl* chosen = controlFor(controls, focused_.get());
    for (std::size_t i = 0; chosen == nullptr && i < scope.mainActions.size(); ++i)
        chosen = controlFor(controls, scope.mainActions[i].get());
    if (chosen == nullptr && !controls.empty()) chosen = &controls[readingOrder(rectsOf(controls)).front()];
    // Both are written even when nothing was chosen, so a scope without a reachable control loses
    // its memory and the next settle begins at the main actions.
    focused_ = chosen != nullptr ? chosen->button.get() : nullptr;
    scope.remembered = focused_.get();
    return chosen;
}

bool FocusNavigator::apply(const KeyPress& key, FocusScope& scope, Scene& scene, EventSystem& events) {
    // A matching shortcut whose button cannot be pressed does not use up the key: later shortcuts
    // and then the ordinary move still get it.
    for (const FocusShortcut& shortcut : scope.shortcuts)
        if (shortcut.matches(key) && press(scene, shortcut.button.get(), events)) return false;
    const NavigationMove move = navigationMoveOf(key);
    if (move == NavigationMove::None) return true;
    // The old value is kept for the test further down. Back and Activate turn the ring on too, but
    // act at once even if it was hidden.
    const bool wasShown = std::exchange(ringShown_, true);
    if (move == NavigationMove::Back) return !press(scene, scope.back.get(), events);
    const std::vector<FocusControl> controls = focusControls(scene, scope.sceneObject(), events);
    const FocusControl* const current = settle(scope, controls);
    if (current == nullptr) return true;
    if (move == NavigationMove::Activate) return !press(scene, current->button.get(), events);
    // The first key only shows where the focus is.
    if (!wasShown) return true;
    const std::vector<Rect> rects = rectsOf(controls);
    // `current` points into `controls`, so the subtraction gives its index, and `rects` has the
    // same order. The index `moveFocus` returns therefore fits `controls` as well.
    const std::size_t from = static_cast<std::size_t>(current - controls.data());
    focused_ = controls[moveFocus(rects, from, move)].button.get();
    scope.remembered = focused_.get();
    return true;
}

void FocusNavigator::process(Scene& scene, const Input& input, EventSystem& events) {
    // Cleared before the early returns, so a frame without keys or without a scope never keeps the
    // last frame's answer.
    keysTaken_ = false;
    // Handled before the keys: with a click and an arrow in one frame, the ring is hidden and then
    // shown again, and that arrow does not move the focus.
    if (input.pointerDownThisFrame()) ringShown_ = false;
    if (input.keysPressedThisFrame().empty()) return;
    FocusScope* const scope = frontScope(scene);
    if (scope == nullptr) return;
    // Set before any key is applied, so it stays true even if the keys do nothing or a press
    // closes the scope.
    keysTaken_ = true;
    Ref<FocusScope> front = scope;
    for (const KeyPress& key : input.keysPressedThisFrame()) {
        // After a press the screens may have changed; the rest of the frame's keys are dropped.
        if (front.get() == nullptr || !apply(key, *front, scene, events)) break;
    }
}

void FocusNavigator::placeRing(Scene& scene, EventSystem& events) {
    FocusScope* const scope = ringShown_ ? frontScope(scene) : nullptr;
    const FocusControl* focus = nullptr;
    // Declared outside the branch because `focus` points into it and is read after the branch
    // ends.
    std::vector<FocusControl> controls;
    if (scope != nullptr) {
        controls = focusControls(scene, scope->sceneObject(), events);
        focus = settle(*scope, controls);
    }
    if (focus != nullptr) {
        ring_.show(scene, focus->rect);
        // Compared with the last control reported, so a ring resting on one button over many
        // frames calls the listener once. Hiding the ring clears `told_`, so the same button is
        // reported again when the ring returns.
        if (told_.get() != focus->button.get()) {
            told_ = focus->button.get();
            if (onFocusMoved && focus->button.get() != nullptr) onFocusMoved(*focus->button);
        }
    } else {
        ring_.hide();
        told_ = nullptr;
    }
}

}  // namespace zenvi::platform
