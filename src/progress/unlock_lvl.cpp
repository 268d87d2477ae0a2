// The level button's lock display, its press, and what it does when its panel announces an opened level.
#include "progress/unlock_lvl.h"

#include "core/saved_keys.h"
#include "platform/engine.h"

namespace zenvi::progress {

// Added when created, as the panel expects; added again after a disable, so a button shown again still
// hears the levels it opens.
void UnlockLVL::onCreate() { listen(); }
void UnlockLVL::onEnable() { listen(); }
void UnlockLVL::onDisable() { stopListening(); }
// A button destroyed while disabled never got an onDisable; the panel must not keep calling it.
void UnlockLVL::onDestroy() { stopListening(); }

void UnlockLVL::listen() {
    LVLUnlock* const panel = LVLUnlockButton.get();
    if (!panel || listening_.panel) return;
    listening_.token = panel->UnlockComplete.add([this](const std::string& key) { OnGamePurchased(key); });
    listening_.panel = panel;
}

void UnlockLVL::stopListening() {
    if (LVLUnlock* const panel = listening_.panel.get()) panel->UnlockComplete.remove(listening_.token);
    listening_.panel.reset();
    listening_.token = {};
}

platform::Button* UnlockLVL::pictureButton() const {
    const platform::Image* const picture = ImagePuzzle.get();
    return picture ? picture->sceneObject().getComponent<platform::Button>() : nullptr;
}

void UnlockLVL::onStart() {
    Activated = sceneObject().getComponent<platform::Button>();
    if (platform::Button* const own = Activated.get()) own->addListener([this] { CheckUnlock(); });
    const platform::SavedState& store = engine().store();
    LockLVL = store.getInt(keyName, 0);
    if (platform::Button* const first = image1.get()) first->interactable = true;
    platform::Button* const picture = pictureButton();
    platform::SceneObject* const lock = LockIcon.get();
    if (LockLVL != 1) {
        if (picture) picture->interactable = false;
        if (lock) lock->setActive(true);
        return;
    }
    // Open but never finished: the picture button stays as the scene set it.
    if (picture && store.hasKey(LoadName)) picture->interactable = true;
    if (lock) lock->setActive(false);
}

void UnlockLVL::CheckUnlock() {
    LVLUnlock* const panel = LVLUnlockButton.get();
    if (!panel) return;
    if (panel->CheckPackUnlock() != 1) {
        panel->PayPackActivated();
        return;
    }
    LockLVL = engine().store().getInt(keyName, 0);
    if (!isFree(price) && LockLVL != 1) {
        panel->sceneObject().setActive(true);
        panel->SetPrice(keyName, price, ImagePuzzle.get(), isBigPuzzle);
        return;
    }
    panel->LoadPuzzle(LoadName);
}

// A big puzzle only loses its lock sign; an ordinary level starts right after it was opened.
void UnlockLVL::OnGamePurchased(const std::string& key) {
    if (key != keyName) return;
    if (platform::SceneObject* const lock = LockIcon.get()) lock->setActive(false);
    if (isBigPuzzle) return;
    if (LVLUnlock* const panel = LVLUnlockButton.get()) panel->LoadPuzzle(LoadName);
}

void UnlockLVL::visitFields(platform::FieldVisitor& v) {
    v.field("isBigPuzzle", isBigPuzzle);
    v.field("keyName", keyName);
    v.field("LoadName", LoadName);
    v.field("ImagePuzzle", ImagePuzzle);
    visitPrice(v, "price", price);
    v.field("LVLUnlockButton", LVLUnlockButton);
    v.field("LockLVL", LockLVL);
    v.field("image1", image1);
    v.field("image2", image2);
    v.field("LockIcon", LockIcon);
    v.field("Activated", Activated);
}

}  // namespace zenvi::progress
