// Reading, saving and applying the seeing options.
#include "core/seeing_options.h"

#include "core/saved_keys.h"

namespace zenvi::core {

// Reads the store on every call and keeps no copy, so a choice just saved shows in the next
// result.
SeeingOptions seeingOptions(platform::Engine& engine) {
    const platform::SavedState& store = engine.store();
    const bool systemWish = engine.services().prefersReducedMotion;
    SeeingOptions options;
    options.largerText = keys::isFlagSet(store, keys::kLargerText);
    // The key's presence marks a choice: motion saved as off-reduced (0) still overrides a system
    // that asks for less.
    options.reducedMotion = store.hasKey(keys::kReducedMotion) ? keys::isFlagSet(store, keys::kReducedMotion) : systemWish;
    options.highContrast = keys::isFlagSet(store, keys::kHighContrast);
    return options;
}

bool reducesMotion(platform::Engine& engine) { return seeingOptions(engine).reducedMotion; }

void chooseSeeingOption(platform::Engine& engine, std::string_view key, bool on) {
    // Must precede the apply, which reads the options back from the store.
    engine.store().setInt(key, on ? 1 : 0);
    applySeeingOptions(engine);
}

void applySeeingOptions(platform::Engine& engine) {
    const SeeingOptions options = seeingOptions(engine);
    // Assigns 1.0 when off, so switching the option off undoes the enlargement.
    engine.camera().textEnlargement = options.largerText ? kLargerTextFactor : 1.0f;
    engine.focus().setHighContrast(options.highContrast);
    engine.setReducedMotion(options.reducedMotion);
}

}  // namespace zenvi::core
