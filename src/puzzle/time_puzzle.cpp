// TimePuzzle's hint step; every object it touches may be missing from a scene, so each is checked.
#include "puzzle/time_puzzle.h"

#include "platform/engine.h"

namespace zenvi::puzzle {
namespace {

void setShown(const platform::Ref<platform::SceneObject>& object, bool shown) {
    if (platform::SceneObject* const target = object.get()) target->setActive(shown);
}

void setInteractable(const platform::Ref<platform::Button>& button, bool interactable) {
    if (platform::Button* const target = button.get()) target->interactable = interactable;
}

}  // namespace

// Only marks the hint as running and tints the picture; onFrame swaps the screens. TimeP is left
// alone, so a second call during a hint does not lengthen it.
void TimePuzzle::Play() {
    pointerDown = true;
    if (platform::Image* const picture = Puzzle.get()) picture->setColor(colorHelp);
}

// Leaves both screens as they are; onFrame swaps them back before it calls this.
void TimePuzzle::Reset() {
    pointerDown = false;
    setInteractable(Podskazka, true);
    TimeP = 0.0f;
}

void TimePuzzle::onStart() {
    platform::SceneObject* const help = ScreenHelp.get();
    Puzzle = help != nullptr ? help->getComponent<platform::Image>() : nullptr;
}

void TimePuzzle::onFrame() {
    if (pointerDown) {
        TimeP += engine().clock().deltaTime();
        setShown(ScreenHelp, true);
        setShown(ScreenPuzzle, false);
        setInteractable(Podskazka, false);
    }
    // Tested after the time is added, so the frame that reaches the limit also ends the hint. With
    // frames of 0.5 s, the fourth brings TimeP to 2.0 and the puzzle is back in that same frame.
    if (TimeP >= kHintSeconds) {
        setShown(ScreenHelp, false);
        setShown(ScreenPuzzle, true);
        Reset();
    }
}

double TimePuzzle::nextChangeTime() const {
    // Covers both conditions onFrame acts on, so a TimeP already at the limit still gets its
    // closing frame.
    return pointerDown || TimeP >= kHintSeconds ? platform::kChangesEveryFrame : platform::kNoChangeDue;
}

void TimePuzzle::visitFields(platform::FieldVisitor& v) {
    v.field("ScreenHelp", ScreenHelp);
    v.field("ScreenPuzzle", ScreenPuzzle);
    v.field("TimeP", TimeP);
    v.field("pointerDown", pointerDown);
    v.field("Podskazka", Podskazka);
    v.field("Puzzle", Puzzle);
    v.field("colorHelp", colorHelp);
}

}  // namespace zenvi::puzzle
