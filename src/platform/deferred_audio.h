// An audio output that opens the real one on a worker thread, or when asked (a build without threads), so the
// first frame never waits for the sound device (probing one can take a tenth of a second, and longer on a
// machine without any).
#pragma once

#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <thread>

#include "platform/audio.h"

namespace zenvi::platform {

// Voices started before the device is ready are kept and started on it once it is; an opener that
// gives nothing leaves a silent output timed in real seconds. Every call comes from the game thread.
class DeferredAudioOutput final : public AudioOutput {
public:
    using Opener = std::function<std::unique_ptr<AudioOutput>()>;
    explicit DeferredAudioOutput(Opener opener);
    // Opened only by openNow, on the calling thread.
    struct WhenAsked {};
    DeferredAudioOutput(Opener opener, WhenAsked);
    ~DeferredAudioOutput() override;
    DeferredAudioOutput(const DeferredAudioOutput&) = delete;
    DeferredAudioOutput& operator=(const DeferredAudioOutput&) = delete;

    VoiceId startVoice(std::shared_ptr<const AudioClip> clip, float volume, bool loop) override;
    void setVoiceVolume(VoiceId voice, float volume) override;
    void stopVoice(VoiceId voice) override;
    bool isVoicePlaying(VoiceId voice) const override;
    void setMasterVolume(float volume) override;

    // Waits until the opener has finished (for tests and an orderly close).
    void waitUntilOpen();
    // Runs a WhenAsked opener here, once, and hands the waiting voices over.
    void openNow();
    bool open() const { return output_ != nullptr; }

private:
    struct Waiting {
        std::shared_ptr<const AudioClip> clip;
        float volume;
        bool loop;
    };
    // Takes over the opened output once the worker is done, replaying what waited.
    void adopt() const;

    mutable std::mutex mutex_;
    mutable std::unique_ptr<AudioOutput> opened_;  // written by the worker, under the mutex
    bool openerDone_ = false;                      // likewise
    mutable std::unique_ptr<AudioOutput> output_;
    mutable std::map<VoiceId, Waiting> waiting_;
    mutable std::map<VoiceId, VoiceId> started_;  // our voice ids to the output's
    VoiceId lastVoice_ = 0;
    float masterVolume_ = 1.0f;
    Opener askedOpener_;  // a WhenAsked output's, until it has run
    std::thread worker_;  // last: it starts once everything it touches exists
};

}  // namespace zenvi::platform
