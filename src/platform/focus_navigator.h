// Keys and pad buttons in the menus: the focus on one control at a time, moved, pressed and taken back.
#pragma once

#include <functional>
#include <vector>

#include "platform/focus_ring.h"
#include "platform/input_keys.h"
#include "platform/math.h"
#include "platform/object.h"

namespace zenvi::platform {

class Button;
class EventSystem;
class FocusScope;
class Input;
class Scene;
class SceneObject;

// One control the focus may rest on: a button that a press at its centre reaches, and where it lies.
struct FocusControl {
    Ref<Button> button;
    Rect rect;
};

// The controls under the scope's object that a press at their centre would reach: active, interactable
// buttons on the screen, not hidden behind another widget; in hierarchy order.
std::vector<FocusControl> focusControls(const Scene& scene, const SceneObject& scopeRoot,
                                        EventSystem& events);

// The front-most active scope: on the canvas of the highest sorting order, then the last drawn.
FocusScope* frontScope(const Scene& scene);

// Runs in the engine's frame. Only while a screen with a FocusScope is in front do keys move anything here;
// a puzzle's own controls have the keys to themselves otherwise.
// - Arrows, d-pad, stick: to the nearest control that way; Tab, Shift+Tab, shoulders: through reading order.
// - Enter, Space, A: press the focused control as a tap would. Escape, B: press the scope's back control.
// - A scope's shortcuts press their controls instead.
// - The focus starts on the scope's main action and comes back to where it was when a panel over it closes.
// - The ring shows from the first key on; a pointer press hides it until the next key.
class FocusNavigator {
  public:
    // Moves the focus by this frame's keys and presses what they press.
    void process(Scene& scene, const Input& input, EventSystem& events);
    // Frames the focused control, after the frame's steps have moved things, or hides the ring.
    void placeRing(Scene& scene, EventSystem& events);

    // Whether a screen with a focus scope is in front: a menu, a panel, an end menu, a pause card.
    bool menuOpen(const Scene& scene) const;
    // Whether this frame's keys were the menu's: a scope was in front when they came. Puzzle controls that
    // read keys leave them alone then (Escape that closed the pause card must not also drop a tile).
    bool keysTakenThisFrame() const { return keysTaken_; }
    // The control the focus is on, shown or not; none before any key.
    Button* focused() const;
    bool ringShown() const { return ringShown_; }
    // The ring in thick black and white bands, for players who need more contrast.
    void setHighContrast(bool on) { ring_.setHighContrast(on); }
    // Called once each time the shown ring settles on another control.
    std::function<void(const Button&)> onFocusMoved;

  private:
    // Keeps the focus on a control of the front scope: restored when the scope comes back to the front,
    // else its main action, else its first control. Empty when the scope has none.
    const FocusControl* settle(FocusScope& scope, const std::vector<FocusControl>& controls);
    // What one press does; false when it pressed something, after which the scene may be another.
    bool apply(const KeyPress& key, FocusScope& scope, Scene& scene, EventSystem& events);

    Ref<FocusScope> scope_;
    Ref<Button> focused_;
    bool ringShown_ = false;
    bool keysTaken_ = false;
    Ref<Button> told_;  // the control onFocusMoved last heard of
    FocusRing ring_;
};

}  // namespace zenvi::platform
