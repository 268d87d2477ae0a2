// The intro screens shared by every puzzle scene: help first, then the puzzle, then the hand-over.
#pragma once

#include <string_view>

#include "platform/component.h"
#include "platform/scene_object.h"
#include "platform/widgets.h"

namespace zenvi::puzzle {

// The intro must start before the controller it disables, so that the controller's own start (which
// starts its clock) waits for the hand-over.
inline constexpr int kIntroExecutionOrder = -100;

// The shared fields and steps. A concrete intro names itself and its controller class through
// IntroScreenOf; members that shuffle tiles, lock the puzzle canvas or ramp up the scene's sound derive
// a family base from this class and fill in the hooks below.
class IntroScreen : public platform::Component {
  public:
    explicit IntroScreen(platform::SceneObject& owner) : Component(owner) {}

    platform::Ref<platform::SceneObject> ScreenHelp;
    platform::Ref<platform::SceneObject> ScreenPuzzle;
    platform::Ref<platform::SceneObject> GameControl;  // carries the controller component
    float StartG = 0.0f;                               // time since the intro began
    float StartP = 0.0f;                               // time since the puzzle was first shown
    platform::Ref<platform::Button> button;            // made interactable at hand-over

    // The class name of the controller component on GameControl that this intro holds back.
    virtual std::string_view controllerClass() const = 0;
    // That controller, or nullptr when the scene lacks it.
    platform::Component* controller() const;

    void visitFields(platform::FieldVisitor& v) override;

  protected:
    IntroScreen(const IntroScreen&) = default;

    void onStart() override;
    void onFrame() override;

    // Hooks for the family bases, in the order the steps run.
    virtual void beforeHidingPuzzle() {}      // at start, before the puzzle is hidden
    virtual void afterControllerHeld() {}     // at start, once the controller is disabled
    virtual void everyFrame(float /*dt*/) {}  // each frame, after the help screen is shown
    virtual void everyPuzzleFrame() {}        // each frame of the second phase, after the puzzle shows
    virtual void atHandOver() {}              // after the controller and button are released
    virtual void visitMemberFields(platform::FieldVisitor& /*v*/) {}  // fields after `button`

  private:
    void setControllerEnabled(bool enabled) const;
};

// One named intro class. Traits gives kClassName and kControllerClass; Base is IntroScreen or a family
// base derived from it.
template <class Traits, class Base = IntroScreen>
class IntroScreenOf final : public platform::ComponentOf<IntroScreenOf<Traits, Base>, Base> {
  public:
    static constexpr std::string_view kClassName = Traits::kClassName;
    static constexpr std::string_view kControllerClass = Traits::kControllerClass;
    static constexpr int kExecutionOrder = kIntroExecutionOrder;

    explicit IntroScreenOf(platform::SceneObject& owner)
        : platform::ComponentOf<IntroScreenOf<Traits, Base>, Base>(owner) {}

    std::string_view controllerClass() const override { return kControllerClass; }
};

}  // namespace zenvi::puzzle
