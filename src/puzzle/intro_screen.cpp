// The intro's start and frame steps; a scene may lack any object the intro names, so each is checked.
#include "puzzle/intro_screen.h"

#include "platform/engine.h"
#include "puzzle/hand_over.h"
#include "puzzle/intro_clock.h"
#include "puzzle/move_counter.h"

namespace zenvi::puzzle {
namespace {

void setShown(const platform::Ref<platform::SceneObject>& object, bool shown) {
    if (platform::SceneObject* const target = object.get()) target->setActive(shown);
}

}  // namespace

platform::Component* IntroScreen::controller() const {
    const platform::SceneObject* const holder = GameControl.get();
    if (holder == nullptr) return nullptr;
    for (const auto& component : holder->components())
        if (!component->isDestroyed() && component->className() == controllerClass()) return component.get();
    return nullptr;
}

void IntroScreen::setControllerEnabled(bool enabled) const {
    if (platform::Component* const held = controller()) held->setEnabled(enabled);
}

void IntroScreen::onStart() {
    beforeHidingPuzzle();
    setShown(ScreenPuzzle, false);
    setControllerEnabled(false);
    afterControllerHeld();
}

void IntroScreen::onFrame() {
    const float dt = engine().clock().deltaTime();
    const IntroStep step = advanceIntro(IntroClock{StartG, StartP}, dt);
    StartG = step.clock.sinceStart;
    StartP = step.clock.sincePuzzle;
    setShown(ScreenHelp, true);
    everyFrame(dt);
    if (step.puzzlePhase) {
        // Shown above and hidden again in the same frame: on screen it stays hidden from now on.
        setShown(ScreenHelp, false);
        setShown(ScreenPuzzle, true);
        everyPuzzleFrame();
    }
    if (step.handOver) {
        // The scramble can leave every tile upright just then; the player gets the puzzle unsolved.
        if (auto* const target = dynamic_cast<PuzzleHandOver*>(controller())) target->turnAwayIfWhole();
        setControllerEnabled(true);
        handOverMoves(sceneObject().scene());
        if (platform::Button* const target = button.get()) target->interactable = true;
        atHandOver();
        sceneObject().destroy();
    }
}

void IntroScreen::visitFields(platform::FieldVisitor& v) {
    v.field("ScreenHelp", ScreenHelp);
    v.field("ScreenPuzzle", ScreenPuzzle);
    v.field("GameControl", GameControl);
    v.field("StartG", StartG);
    v.field("StartP", StartP);
    v.field("button", button);
    visitMemberFields(v);
}

}  // namespace zenvi::puzzle
