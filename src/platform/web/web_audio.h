// The browser's sound output: the software mixer played through WebAudio.
#pragma once

#include <memory>
#include <vector>

#include "platform/audio.h"
#include "platform/log.h"
#include "platform/mixer.h"

namespace zenvi::platform::web {

// A Mixer at the AudioContext's rate, pulled in blocks of kBlockFrames stereo frames by a
// ScriptProcessorNode. Browsers start a context suspended until the player's first gesture
// (a press or release of the pointer, the end of a touch, a click, a key), which resumes it and plays a
// silent frame, as iOS Safari requires; until then the mixer is drained in real time, so
// sounds from before the gesture end on schedule instead of all playing at once. A hidden page suspends
// the sound, which keeps its place and goes on when the page is shown. Without WebAudio it is one log
// line and the output is silent, each voice ending after its clip's length in real seconds.
class WebAudioOutput final : public AudioOutput {
  public:
    static constexpr int kBlockFrames = 2048;

    explicit WebAudioOutput(Log& log);
    // Closes the context; no block is asked for after it.
    ~WebAudioOutput() override;
    WebAudioOutput(const WebAudioOutput&) = delete;
    WebAudioOutput& operator=(const WebAudioOutput&) = delete;

    VoiceId startVoice(std::shared_ptr<const AudioClip> clip, float volume, bool loop) override;
    void setVoiceVolume(VoiceId voice, float volume) override;
    void stopVoice(VoiceId voice) override;
    bool isVoicePlaying(VoiceId voice) const override;
    void setMasterVolume(float volume) override;

    // The page calls it when its visibility changes: hidden suspends the context, shown resumes it (once
    // the player has made a gesture).
    void setPageVisible(bool visible);
    // False when the browser has no WebAudio and the output is only timed.
    bool makesSound() const { return mixer_ != nullptr; }

  private:
    AudioOutput& active();
    const AudioOutput& active() const;

    Log& log_;
    std::vector<float> block_;  // one block of interleaved stereo that JavaScript copies out
    std::unique_ptr<Mixer> mixer_;
    SilentAudioOutput silent_;
};

}  // namespace zenvi::platform::web
