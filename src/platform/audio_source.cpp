// Audio source: starting, following and stopping its voice as the source lives.
#include "platform/audio_source.h"

#include <string>

#include "platform/engine.h"
#include "platform/scene_object.h"

namespace zenvi::platform {

AudioSource::AudioSource(const AudioSource& other)
    : ComponentOf(other), clip(other.clip), loop(other.loop), playOnEnable(other.playOnEnable), volume_(other.volume_) {}

AudioOutput& AudioSource::output() const { return engine().audio().output(); }

void AudioSource::setVolume(float volume) {
    volume_ = clampVolume(volume);
    if (voice_ != 0) output().setVoiceVolume(voice_, volume_);
}

void AudioSource::play() {
    if (!isActiveAndEnabled()) {
        engine().log().error("The sound on inactive object \"" + sceneObject().path() + "\" was not played");
        return;
    }
    if (!clip) {
        engine().log().error("The audio source on \"" + sceneObject().path() + "\" has no clip to play");
        return;
    }
    stop();
    voice_ = output().startVoice(clip, volume_, loop);
}

void AudioSource::stop() {
    if (voice_ == 0) return;
    output().stopVoice(voice_);
    voice_ = 0;
}

bool AudioSource::isPlaying() const { return voice_ != 0 && output().isVoicePlaying(voice_); }

void AudioSource::visitFields(FieldVisitor& v) {
    // The clip is shared data, so the dump sees its name; writing the name back changes nothing.
    std::string clipName = clip ? clip->name : std::string();
    v.field("clip", clipName);
    v.field("volume", volume_);
    volume_ = clampVolume(volume_);  // a tool may have written it
    v.field("loop", loop);
    v.field("playOnEnable", playOnEnable);
}

void AudioSource::onEnable() {
    if (playOnEnable && clip) play();
}

void AudioSource::onDisable() { stop(); }

void AudioSource::onDestroy() { stop(); }

}  // namespace zenvi::platform
