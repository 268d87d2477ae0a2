// The sound switch's two states and their saved values.
#include "sound/sound_switch.h"

namespace zenvi::sound {

std::optional<bool> soundOffFor(std::int32_t savedValue) {
    if (savedValue == kSoundOnValue) return false;
    if (savedValue == kSoundOffValue) return true;
    return std::nullopt;
}

float volumeFor(bool soundOff) {
    return soundOff ? 0.0f : 1.0f;
}

std::int32_t savedValueFor(bool soundOff) {
    return soundOff ? kSoundOffValue : kSoundOnValue;
}

}  // namespace zenvi::sound
