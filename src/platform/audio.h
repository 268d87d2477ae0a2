// The audio model: clips, the backend's output that mixes voices, and the engine's global volume.
#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "platform/clip_sample.h"

namespace zenvi::platform {

class GameClock;

// A sound: mono samples at a sample rate, kept as 16-bit steps of -1..1 (clip_sample.h). A clip made for
// tests may carry only a length.
struct AudioClip {
    std::string name;
    int sampleRate = 44100;
    std::vector<ClipSample> samples;
    // Used only when there are no samples.
    float declaredLength = 0.0f;

    // Seconds: samples / rate, or the declared length of a clip without samples.
    float length() const;

    // A clip of that length and no samples.
    static std::shared_ptr<const AudioClip> silent(std::string name, float seconds);
};

// Names one playing sound of an output; 0 is never a voice.
using VoiceId = std::uint64_t;

// What a backend mixes: voices started, turned up or down and stopped, under one master volume.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
    // Starts the clip from its beginning; the voice ends by itself at the clip's end unless it loops.
    virtual VoiceId startVoice(std::shared_ptr<const AudioClip> clip, float volume, bool loop) = 0;
    virtual void setVoiceVolume(VoiceId voice, float volume) = 0;
    // Stopping a voice that has ended or never was is allowed and does nothing.
    virtual void stopVoice(VoiceId voice) = 0;
    virtual bool isVoicePlaying(VoiceId voice) const = 0;
    // Scales every voice; 0 silences the whole output.
    virtual void setMasterVolume(float volume) = 0;
};

// The output of a build without sound. It keeps no samples, only when each voice started: a voice that
// does not loop ends once its clip's length has passed on the given clock (game seconds). Without a
// clock, or for a looping voice, a voice plays until it is stopped.
class SilentAudioOutput final : public AudioOutput {
public:
    explicit SilentAudioOutput(std::function<double()> now = {});

    VoiceId startVoice(std::shared_ptr<const AudioClip> clip, float volume, bool loop) override;
    void setVoiceVolume(VoiceId voice, float volume) override;
    void stopVoice(VoiceId voice) override;
    bool isVoicePlaying(VoiceId voice) const override;
    void setMasterVolume(float volume) override { masterVolume_ = volume; }

    float masterVolume() const { return masterVolume_; }
    std::size_t voiceCount() const { return voices_.size(); }

private:
    struct Voice {
        double startTime;
        float length;
        bool loop;
    };
    bool hasEnded(const Voice& voice) const;

    std::function<double()> now_;
    std::map<VoiceId, Voice> voices_;
    VoiceId lastVoice_ = 0;
    float masterVolume_ = 1.0f;
};

// The engine's audio: owns the output and the global volume, which outlives scene loads.
class Audio {
public:
    // A missing output gets the silent one, which then plays voices until they are stopped.
    explicit Audio(std::unique_ptr<AudioOutput> output);
    // A missing output gets the silent one, timed by the clock.
    Audio(std::unique_ptr<AudioOutput> output, const GameClock& clock);

    AudioOutput& output() { return *output_; }
    float globalVolume() const { return globalVolume_; }
    // Held within 0..1 (anything unreadable counts as 0) and passed on as the output's master volume.
    void setGlobalVolume(float volume);

private:
    std::unique_ptr<AudioOutput> output_;
    float globalVolume_ = 1.0f;
};

// A volume held within 0..1; NaN gives 0, so bad input is silent rather than loud.
float clampVolume(float volume);

}  // namespace zenvi::platform
