// The rate prompt's schedule: decided once, when the component starts.
#include "menu/rate_us.h"

#include "core/saved_keys.h"
#include "platform/engine.h"

namespace zenvi::menu {

bool rateShowsPrompt(std::int32_t starts, std::int32_t puzzlesThisRun) {
    return starts >= kRateFirstStart && starts < kRateRetired && puzzlesThisRun >= kRatePuzzlesNeeded;
}

void RateUs::onStart() {
    platform::SavedState& store = engine().store();
    const std::int32_t starts = store.getInt(core::keys::kRateIt, 0);
    if (!rateShowsPrompt(starts, store.getInt(core::keys::kRatePuzzle, 0))) return;
    if (platform::SceneObject* const panel = RateUsObject.get()) panel->setActive(true);
    // Showing is enough to retire the prompt, whatever the player then does in the panel.
    store.setInt(core::keys::kRateIt, kRateRetired);
}

}  // namespace zenvi::menu
