// SoundM: the one fixed sound, played on request.
#include "sound/sound_m.h"

namespace zenvi::sound {

void SoundM::SongM() {
    if (platform::AudioSource* const source = Shop.get()) source->play();
}

}  // namespace zenvi::sound
