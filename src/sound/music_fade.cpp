// The music fade-in's arithmetic, in single precision.
#include "sound/music_fade.h"

namespace zenvi::sound {

float fadeStep(float volume, float frameSeconds) {
    return volume + frameSeconds / kFadeSecondsPerUnit;
}

bool fadeReached(float volume) {
    return volume >= kFadeTarget;
}

}  // namespace zenvi::sound
