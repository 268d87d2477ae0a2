// A software mixer: sums the voices of mono clips into a stereo device stream, with click-free ramps.
#pragma once

#include <cstdint>
#include <memory>
#include <mutex>
#include <vector>

#include "platform/audio.h"

namespace zenvi::platform {

// Mixes any number of overlapping voices at the device's rate. The game thread starts, changes and stops
// voices while the audio thread calls mix(); one lock keeps the two apart. Every gain change (start, stop,
// a voice's volume, the master volume) is ramped over a few milliseconds, so nothing clicks, and the sum
// is soft-limited so that loud moments bend instead of wrapping around.
class Mixer final : public AudioOutput {
public:
    // A rate that is not positive is taken as 44100, so a bad device report still makes sound.
    explicit Mixer(int deviceRate);

    VoiceId startVoice(std::shared_ptr<const AudioClip> clip, float volume, bool loop) override;
    void setVoiceVolume(VoiceId voice, float volume) override;
    // The voice fades out within the ramp and counts as stopped at once.
    void stopVoice(VoiceId voice) override;
    bool isVoicePlaying(VoiceId voice) const override;
    void setMasterVolume(float volume) override;

    // Writes frames of interleaved left/right samples (both channels carry the same mono mix).
    void mix(float* interleavedStereo, int frames);

    int deviceRate() const { return deviceRate_; }
    // Voices still held, fading ones included; for tests.
    std::size_t voiceCount() const;

    // How long a gain change takes, in seconds.
    static constexpr float kRampSeconds = 0.004f;

private:
    struct Voice {
        VoiceId id = 0;
        std::shared_ptr<const AudioClip> clip;
        std::uint64_t position = 0;  // in clip frames, 32.32 fixed point, so long loops never drift
        std::uint64_t step = 0;      // clip frames per device frame, same format
        std::uint64_t end = 0;       // the clip's length, same format
        float gain = 0.0f;           // what is applied now; moves toward target by the ramp
        float target = 0.0f;
        bool loop = false;
        bool stopping = false;       // fading out; dropped when the gain reaches 0
    };

    bool mixVoice(Voice& voice, std::size_t frames);
    const Voice* find(VoiceId id) const;
    Voice* find(VoiceId id);

    const int deviceRate_;
    const float rampStep_;  // gain change per device frame
    mutable std::mutex mutex_;
    std::vector<Voice> voices_;
    std::vector<float> mixBuffer_;  // the mono sum of one mix() call; grows once to the device's block
    VoiceId lastVoice_ = 0;
    float masterGain_ = 1.0f;
    float masterTarget_ = 1.0f;
};

// Passes samples within ±0.8 untouched and bends louder ones smoothly toward ±1, which only an
// overwhelming sample reaches; NaN becomes silence.
float softLimit(float sample);

}  // namespace zenvi::platform
