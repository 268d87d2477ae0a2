// The audio model: clip lengths, the silent output and the global volume.
#include "platform/audio.h"

#include "platform/clock.h"

namespace zenvi::platform {

float clampVolume(float volume) {
    if (!(volume > 0.0f)) return 0.0f;  // also catches NaN
    return volume < 1.0f ? volume : 1.0f;
}

float AudioClip::length() const {
    if (samples.empty()) return declaredLength;
    // Guards the division below: samples without a positive rate give 0, even if a declared length
    // is set.
    if (sampleRate <= 0) return 0.0f;
    return static_cast<float>(samples.size()) / static_cast<float>(sampleRate);
}

std::shared_ptr<const AudioClip> AudioClip::silent(std::string name, float seconds) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = std::move(name);
    clip->declaredLength = seconds;
    return clip;
}

SilentAudioOutput::SilentAudioOutput(std::function<double()> now) : now_(std::move(now)) {}

bool SilentAudioOutput::hasEnded(const Voice& voice) const {
    if (voice.loop || !now_) return false;
    // A voice of length 2 started at 10 has ended from 12 on.
    return now_() - voice.startTime >= static_cast<double>(voice.length);
}

VoiceId SilentAudioOutput::startVoice(std::shared_ptr<const AudioClip> clip, float /*volume*/, bool loop) {
    // Forget voices that have run out, so a long session keeps only what still plays.
    std::erase_if(voices_, [this](const auto& entry) { return hasEnded(entry.second); });
    // Incremented before use, so the first id is 1 and 0 stays free to mean no voice.
    const VoiceId id = ++lastVoice_;
    // A null clip gets length 0: with a clock and no loop, its voice counts as ended at once.
    voices_[id] = Voice{now_ ? now_() : 0.0, clip ? clip->length() : 0.0f, loop};
    return id;
}

void SilentAudioOutput::setVoiceVolume(VoiceId /*voice*/, float /*volume*/) {}

void SilentAudioOutput::stopVoice(VoiceId voice) { voices_.erase(voice); }

bool SilentAudioOutput::isVoicePlaying(VoiceId voice) const {
    const auto found = voices_.find(voice);
    // An ended voice stays in the map until the next startVoice or its own stopVoice, so finding
    // it is not enough.
    return found != voices_.end() && !hasEnded(found->second);
}

Audio::Audio(std::unique_ptr<AudioOutput> output) : output_(std::move(output)) {
    if (!output_) output_ = std::make_unique<SilentAudioOutput>();
    output_->setMasterVolume(globalVolume_);
}

// The fallback output's lambda holds the clock by reference, so the clock must outlive this
// object.
Audio::Audio(std::unique_ptr<AudioOutput> output, const GameClock& clock)
    : Audio(output ? std::move(output)
                   : std::make_unique<SilentAudioOutput>([&clock] { return clock.preciseTime(); })) {}

void Audio::setGlobalVolume(float volume) {
    // Clamped before it is stored, so globalVolume() and the output get the same value.
    globalVolume_ = clampVolume(volume);
    output_->setMasterVolume(globalVolume_);
}

}  // namespace zenvi::platform
