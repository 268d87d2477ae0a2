// The saved switch applied as the sound switch applies it: any value but 0 and 1 leaves the volume alone.
#include "sound/saved_sound.h"

#include "platform/engine.h"
#include "sound/sound_switch.h"

namespace zenvi::sound {

void SavedSound::onStart() {
    if (const auto soundOff = soundOffFor(engine().store().getInt(KeyID, 0)))
        engine().audio().setGlobalVolume(volumeFor(*soundOff));
}

}  // namespace zenvi::sound
