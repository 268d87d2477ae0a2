// CheckAudio: re-applies the saved switch when it starts, and toggles it from its control.
#include "sound/check_audio.h"

#include "platform/engine.h"
#include "sound/sound_switch.h"

namespace zenvi::sound {
namespace {

void show(platform::Graphic* graphic, bool shown) {
    if (graphic) graphic->setEnabled(shown);
}

}  // namespace

void CheckAudio::onStart() {
    Key = engine().store().getInt(KeyID, 0);
    // Any value but 0 and 1 leaves the volume and the pictures as they are.
    if (const auto soundOff = soundOffFor(Key)) apply(*soundOff);
}

void CheckAudio::Sound() {
    apply(!sound);
    engine().store().setInt(KeyID, savedValueFor(sound));
}

void CheckAudio::SoundOff() {
    engine().store().setInt(KeyID, kSoundOffValue);
    engine().log().info("ЗАПИСАНО 1");
}

void CheckAudio::SoundOn() {
    engine().store().setInt(KeyID, kSoundOnValue);
    engine().log().info("ЗАПИСАНО 0");
}

void CheckAudio::apply(bool soundOff) {
    engine().audio().setGlobalVolume(volumeFor(soundOff));
    show(Off.get(), soundOff);
    show(OffT.get(), soundOff);
    show(On.get(), !soundOff);
    show(OnT.get(), !soundOff);
    sound = soundOff;
}

void CheckAudio::visitFields(platform::FieldVisitor& v) {
    v.field("KeyID", KeyID);
    v.field("Key", Key);
    v.field("sound", sound);
    v.field("Off", Off);
    v.field("OffT", OffT);
    v.field("On", On);
    v.field("OnT", OnT);
}

}  // namespace zenvi::sound
