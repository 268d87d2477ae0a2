// The displays that follow the save: each looks once a frame and changes only what has changed.
#include "progress/follow_saved.h"

#include "core/saved_keys.h"
#include "platform/engine.h"

namespace zenvi::progress {

// Three components poll the saved store and bring their widgets into line with it. Each pairs
// onFrame, which applies a difference, with nextChangeTime, which reports whether one is waiting.
// The two must test the same condition: if nextChangeTime answered kNoChangeDue while onFrame
// still had work, the display could be left stale.
void BalanceFollow::onFrame() {
    const std::int32_t coins = engine().store().getInt(core::keys::kCoins, 0);
    if (shown_ == coins) return;
    // Recorded even when there is no text to write to, so nextChangeTime settles instead of asking
    // for every frame.
    shown_ = coins;
    if (platform::Text* const text = coinsT.get()) text->text = std::to_string(coins);
}

double BalanceFollow::nextChangeTime() const {
    return shown_ == engine().store().getInt(core::keys::kCoins, 0) ? platform::kNoChangeDue
                                                                     : platform::kChangesEveryFrame;
}

double PackCardFollow::nextChangeTime() const {
    // A set flag means onFrame still has the card to open; it disables the component once it has.
    return core::keys::isFlagSet(engine().store(), PackKey) ? platform::kChangesEveryFrame : platform::kNoChangeDue;
}

double LevelLockFollow::nextChangeTime() const {
    const UnlockLVL* const button = level.get();
    return button != nullptr && engine().store().getInt(button->keyName, 0) == 1 ? platform::kChangesEveryFrame
                                                                                 : platform::kNoChangeDue;
}

void PackCardFollow::visitFields(platform::FieldVisitor& v) {
    v.field("PackKey", PackKey);
    v.field("Open", Open);
    v.field("Lock", Lock);
}

// An opened pack never closes again in a run, so the card is done with once it shows open.
void PackCardFollow::onFrame() {
    if (!core::keys::isFlagSet(engine().store(), PackKey)) return;
    if (platform::SceneObject* const face = Open.get()) face->setActive(true);
    if (platform::SceneObject* const lock = Lock.get()) lock->setActive(false);
    setEnabled(false);
}

void LevelLockFollow::onFrame() {
    UnlockLVL* const button = level.get();
    // Returns without disabling, so a button that turns up later is still handled.
    if (button == nullptr) return;
    const platform::SavedState& store = engine().store();
    if (store.getInt(button->keyName, 0) != 1) return;
    button->LockLVL = 1;
    if (platform::SceneObject* const lock = button->LockIcon.get()) lock->setActive(false);
    // The picture becomes pressable only if the store also has the LoadName key; without it the
    // lock still goes, but the button stays as it was.
    if (const platform::Image* const picture = button->ImagePuzzle.get(); picture && store.hasKey(button->LoadName))
        if (auto* const pictureButton = picture->sceneObject().getComponent<platform::Button>())
            pictureButton->interactable = true;
    setEnabled(false);
}

}  // namespace zenvi::progress
