// The big-puzzle rule: count the finished puzzles of the pack's list and open the big puzzle at 14.
#include "progress/unlock_lvl_big.h"

#include <algorithm>
#include <cstdint>

#include "platform/engine.h"
#include "platform/scene_object.h"

namespace zenvi::progress {

void UnlockLVLBig::onCreate() {
    ULVL = sceneObject().getComponentInChildren<UnlockLVL>();
    const CheckCollection* const pack = checkCollection.get();
    if (pack) {
        CollInfo::SetCollection(static_cast<std::int32_t>(pack->Collection), static_cast<std::int32_t>(GameMode));
        // Taken at once: another component's selection may replace it later.
        if (CollInfo::keysModeGame) idLvlPuzzle = *CollInfo::keysModeGame;
    }
    const UnlockLVL* const button = ULVL.get();
    if (!button) return;
    platform::SavedState& store = engine().store();
    if (store.getInt(button->keyName, 0) == 1) return;
    const auto finished = std::count_if(idLvlPuzzle.begin(), idLvlPuzzle.end(), [&](const std::string& key) { return store.hasKey(key); });
    if (finished >= kBigPuzzleNeeds) store.setInt(button->keyName, 1);
    engine().log().info(std::to_string(finished));
}

void UnlockLVLBig::visitFields(platform::FieldVisitor& v) {
    v.field("checkCollection", checkCollection);
    auto mode = static_cast<std::int32_t>(GameMode);
    v.field("GameMode", mode);
    GameMode = static_cast<ModeGame>(mode);
    platform::visitList(v, "idLvlPuzzle", idLvlPuzzle);
    v.field("ULVL", ULVL);
}

}  // namespace zenvi::progress
