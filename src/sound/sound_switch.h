// The sound switch's saved values and what each of them means for the global volume.
#pragma once

#include <cstdint>
#include <optional>

namespace zenvi::sound {

// Saved under the switch's key: 0 (or nothing) is sound on, 1 is sound off.
inline constexpr std::int32_t kSoundOnValue = 0;
inline constexpr std::int32_t kSoundOffValue = 1;

// True when the saved value means the sound is off, false when on; none for any other value, which
// the switch leaves alone.
std::optional<bool> soundOffFor(std::int32_t savedValue);

// The global volume for a switch that is off or on.
float volumeFor(bool soundOff);

// The value the switch saves for that state.
std::int32_t savedValueFor(bool soundOff);

}  // namespace zenvi::sound
