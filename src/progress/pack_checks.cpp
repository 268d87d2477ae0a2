// The pack displays read the pack key once; the progress and bonus rules open a pack for good.
#include "progress/pack_checks.h"

#include <algorithm>
#include <array>

#include "core/saved_keys.h"
#include "platform/engine.h"

namespace zenvi::progress {
namespace {

void setShown(const platform::Ref<platform::SceneObject>& object, bool shown) {
    if (platform::SceneObject* const target = object.get()) target->setActive(shown);
}

}  // namespace

// Switches its own object, which stays active only if the key holds exactly 1; a key never saved
// reads as 0 and hides it.
void CheckPack::onCreate() {
    NumberKey = engine().store().getInt(PackKey, 0);
    sceneObject().setActive(NumberKey == 1);
}

void CheckPack::visitFields(platform::FieldVisitor& v) {
    v.field("PackKey", PackKey);
    v.field("NumberKey", NumberKey);
}

// The reverse of CheckPack, applied to a separate Lock object while its own stays as it is: 0, or
// any other value but 1, shows the lock.
void CheckPayPack::onCreate() {
    NumberKey = engine().store().getInt(PackKey, 0);
    setShown(Lock, NumberKey != 1);
}

void CheckPayPack::visitFields(platform::FieldVisitor& v) {
    v.field("PackKey", PackKey);
    v.field("NumberKey", NumberKey);
    v.field("Lock", Lock);
}

void CheckPayPackPlus::onStart() {
    platform::SavedState& store = engine().store();
    // A pack already open needs no look at the ten ids, and the component switches itself off.
    if (core::keys::isFlagSet(store, PackId)) {
        setShown(Lock, false);
        setEnabled(false);
        return;
    }
    if (!anyKeyOpen()) {
        setShown(Lock, true);
        return;
    }
    setShown(Lock, false);
    // Saving the flag makes the opening permanent: later starts take the first branch, whatever
    // the ten ids hold by then.
    store.setInt(PackId, 1);
}

// One set flag among the ten is enough, and the search stops at the first. The array holds
// pointers, so no key is copied; an id added to the class must be added here and in visitFields.
bool CheckPayPackPlus::anyKeyOpen() const {
    const std::array<const std::string*, 10> ids = {&Id0, &Id1, &Id2, &Id3, &Id4, &Id5, &Id6, &Id7, &Id8, &Id9};
    const platform::SavedState& store = engine().store();
    return std::any_of(ids.begin(), ids.end(), [&](const std::string* key) { return core::keys::isFlagSet(store, *key); });
}

void CheckPayPackPlus::visitFields(platform::FieldVisitor& v) {
    v.field("Lock", Lock);
    v.field("Id0", Id0);
    v.field("Id1", Id1);
    v.field("Id2", Id2);
    v.field("Id3", Id3);
    v.field("Id4", Id4);
    v.field("Id5", Id5);
    v.field("Id6", Id6);
    v.field("Id7", Id7);
    v.field("Id8", Id8);
    v.field("Id9", Id9);
    v.field("PackId", PackId);
}

// Opens this pack without any condition. The flag is checked first so that later starts do not
// write the save again.
void BonusPack::onStart() {
    platform::SavedState& store = engine().store();
    if (!core::keys::isFlagSet(store, core::keys::kPack8)) store.setInt(core::keys::kPack8, 1);
}

}  // namespace zenvi::progress
