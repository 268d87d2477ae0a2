// The player's options for seeing and playing: larger text, reduced motion and a high-contrast focus, kept
// in the saved state and applied to the engine.
#pragma once

#include <string_view>

#include "platform/engine.h"

namespace zenvi::core {

// How much larger texts grow with the option on, where their boxes allow.
inline constexpr float kLargerTextFactor = 1.25f;
// A reduced-motion fade in place of a movement, in seconds; the game's own timings never change with it.
inline constexpr float kMotionFadeSeconds = 0.15f;

struct SeeingOptions {
    bool largerText = false;
    bool reducedMotion = false;
    bool highContrast = false;
    friend bool operator==(const SeeingOptions&, const SeeingOptions&) = default;
};

// The saved options; reduced motion follows the system's wish until the player chooses.
SeeingOptions seeingOptions(platform::Engine& engine);
// Whether turns, spins and slides should be replaced by fades or be instant.
bool reducesMotion(platform::Engine& engine);

// Saves one option (a key of saved_keys.h) and applies the options to the engine at once.
void chooseSeeingOption(platform::Engine& engine, std::string_view key, bool on);

// Sets the engine's text size and focus ring to the options; every scene does it when it is built.
void applySeeingOptions(platform::Engine& engine);

}  // namespace zenvi::core
