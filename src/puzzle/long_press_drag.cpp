// The long-press machine: one long press per press at most, and a drop that waits for the release.
#include "puzzle/long_press_drag.h"

#include "platform/engine.h"
#include "platform/scene.h"
#include "platform/scene_object.h"
#include "puzzle/move_counter.h"
#include "puzzle/quarter_turn.h"
#include "puzzle/spoken_moves.h"
#include "text/language.h"

namespace zenvi::puzzle {

// A long press only turns a tile when its listener calls this. The move is counted and announced
// here, so a caller must not count it again.
void LongPressDrag::RotationPuzzle() {
    platform::Transform& tile = transform();
    tile.setLocalRotation(quarterTurned(tile.localRotation()));
    countMove(sceneObject().scene());
    announce(sceneObject(), spokenTurn(text::texts(engine()), sceneObject()));
}

// No hold is timed for keys: the press completes at once, onLongClick included. If nothing was
// picked up, the key point is dropped again so it cannot linger.
bool LongPressDrag::keyLongPress(platform::Vec2 at) {
    keyPointer = at;
    completeLongPress();
    if (!dragging) keyPointer.reset();
    return dragging;
}

void LongPressDrag::keyCarryTo(platform::Vec2 at) {
    if (dragging) keyPointer = at;
}

// Going through onPointerUp gives a key release the same afterRelease feedback as a pointer's. The
// key point stays set until dropIfReleased has made the drop.
void LongPressDrag::keyRelease(platform::Vec2 at) {
    keyPointer = at;
    onPointerUp(platform::PointerEvent{at, &sceneObject(), &sceneObject()});
}

// The timer needs no reset here, since both ends of a press, the release and the completed hold,
// already zero it.
void LongPressDrag::onPointerDown(const platform::PointerEvent&) {
    keyPointer.reset();  // a real press takes over from the keys
    pointerDown = true;
    pointerUp = false;
}

// A release before the hold is over stops the timing, so no long press follows. The drop itself is
// left to dropIfReleased in the frame step.
void LongPressDrag::onPointerUp(const platform::PointerEvent&) {
    pointerDown = false;
    pointerUp = true;
    pointerDownTimer = 0.0f;
    afterRelease();
}

// The order matters: a press completing in this frame is carried in the same frame, and the tile
// follows the pointer once more before it is dropped.
void LongPressDrag::onFrame() {
    timePress();
    if (dragging) carryToPointer();
    dropIfReleased();
}

double LongPressDrag::nextChangeTime() const {
    return pointerDown || dragging || objectToDrag.isSet() ? platform::kChangesEveryFrame : platform::kNoChangeDue;
}

// Frame times add up until they reach requiredHoldTime: with a hold of 0.5 s and frames of 0.2 s,
// the third frame completes it at 0.6 s.
void LongPressDrag::timePress() {
    if (!pointerDown) return;
    pointerDownTimer += engine().clock().deltaTime();
    if (pointerDownTimer < requiredHoldTime) return;
    completeLongPress();
}

// The press ends here whether or not a tile was picked up, so holding on cannot complete it twice.
void LongPressDrag::completeLongPress() {
    // Listeners come first: they may turn the tile before it is picked up.
    if (onLongClick) onLongClick();
    if (pickUpUnderPointer()) afterCarryStarted();
    pointerDown = false;
    pointerDownTimer = 0.0f;
}

void LongPressDrag::dropIfReleased() {
    if (!pointerUp) return;
    dropCarried();
    dragging = false;
    keyPointer.reset();
}

// The feedback hook sits between head and tail, so a derived tile's fields are visited in the
// middle, not after the base's.
void LongPressDrag::visitFields(platform::FieldVisitor& v) {
    visitHeadFields(v);
    visitFeedbackFields(v);
    visitTailFields(v);
    v.field("pointerDown", pointerDown);
    v.field("pointerUp", pointerUp);
    v.field("pointerDownTimer", pointerDownTimer);
    v.field("requiredHoldTime", requiredHoldTime);
    v.field("number", number);
}

void LongPressDragWithHint::onCreate() {
    platform::Scene& scene = sceneObject().scene();
    sn = sound::findSoundManage(scene);
    platform::SceneObject* const hint = scene.find(kHintButtonName);
    Tips = hint != nullptr ? hint->getComponent<platform::Button>() : nullptr;
}

void LongPressDragWithHint::visitFeedbackFields(platform::FieldVisitor& v) {
    v.field("sn", sn);
    v.field("Tips", Tips);
}

void LongPressDragWithHint::afterCarryStarted() {
    if (platform::Button* const hint = Tips.get()) hint->setEnabled(false);
}

// Runs on short taps too, so the hint button is enabled even when no carry had locked it.
void LongPressDragWithHint::afterRelease() {
    if (sound::SoundManage* const player = sn.get()) player->PlaySound(sound::kTapSound);
    if (platform::Button* const hint = Tips.get()) hint->setEnabled(true);
}

}  // namespace zenvi::puzzle
