// The deferred audio output: voices wait for the device, then play on it; a missing device is silent.
#include "platform/deferred_audio.h"

#include <gtest/gtest.h>

#include <future>

namespace zenvi::platform {
namespace {

// Notes what reaches it.
class RecordingOutput final : public AudioOutput {
public:
    // The journal belongs to the test and is held by pointer, so each test declares it before the
    // output that writes to it.
    explicit RecordingOutput(std::vector<std::string>& journal) : journal_(&journal) {}
    VoiceId startVoice(std::shared_ptr<const AudioClip> clip, float volume, bool loop) override {
        journal_->push_back("start " + clip->name + " " + std::to_string(volume) + (loop ? " loop" : ""));
        // The first voice is 101, the second 102. A test that sees 101 in the journal knows the
        // call arrived with the device's own id, although the test holds an id handed out before
        // this object existed.
        return 100 + ++count_;
    }
    void setVoiceVolume(VoiceId voice, float volume) override { journal_->push_back("volume " + std::to_string(voice) + " " + std::to_string(volume)); }
    void stopVoice(VoiceId voice) override { journal_->push_back("stop " + std::to_string(voice)); }
    // Never says that a voice has ended, so a false answer in a test cannot come from here.
    bool isVoicePlaying(VoiceId) const override { return true; }
    void setMasterVolume(float volume) override { journal_->push_back("master " + std::to_string(volume)); }

private:
    std::vector<std::string>* journal_;
    VoiceId count_ = 0;
};

// The device is held back while voices are started, changed and stopped, and the journal then
// shows which of those calls were worth passing on.
TEST(DeferredAudio, VoicesStartedBeforeTheDeviceOpensPlayOnItAfterwards) {
    std::vector<std::string> journal;
    std::promise<void> release;
    // The opener blocks on this gate until the test sets the promise, so the calls below surely
    // come before the device, whatever the thread timing.
    auto gate = release.get_future().share();
    DeferredAudioOutput output([&]() -> std::unique_ptr<AudioOutput> {
        gate.wait();
        return std::make_unique<RecordingOutput>(journal);
    });
    const VoiceId music = output.startVoice(AudioClip::silent("music", 10), 0.5f, true);
    const VoiceId tap = output.startVoice(AudioClip::silent("tap", 0.1f), 1.0f, false);
    output.setVoiceVolume(music, 0.25f);
    // Stopped while still waiting, so the device must never hear of this voice.
    output.stopVoice(tap);
    output.setMasterVolume(0.0f);
    EXPECT_TRUE(output.isVoicePlaying(music)) << "a waiting voice counts as playing";
    EXPECT_FALSE(output.isVoicePlaying(tap));
    release.set_value();
    // Without this wait the next volume change could still land on the waiting voice and be folded
    // into its start.
    output.waitUntilOpen();
    output.setVoiceVolume(music, 0.75f);
    // The master volume comes first, so nothing sounds at the wrong level. The music starts once
    // at 0.25, its latest volume, not at the 0.5 it was given first.
    EXPECT_EQ(journal, (std::vector<std::string>{"master 0.000000", "start music 0.250000 loop", "volume 101 0.750000"}));
}

// An opener that returns null stands for a machine without a device. Voices then run by the length
// of their clip: one of 0 seconds is over at once, a looping one goes on.
TEST(DeferredAudio, NoDeviceLeavesASilentOutputThatStillTimesVoices) {
    DeferredAudioOutput output([] { return std::unique_ptr<AudioOutput>{}; });
    output.waitUntilOpen();
    const VoiceId voice = output.startVoice(AudioClip::silent("tap", 0.0f), 1.0f, false);
    EXPECT_FALSE(output.isVoicePlaying(voice)) << "a clip of no length has ended at once";
    const VoiceId music = output.startVoice(AudioClip::silent("music", 10.0f), 1.0f, true);
    EXPECT_TRUE(output.isVoicePlaying(music));
}

TEST(DeferredAudio, AnOutputOpenedWhenAskedWaitsForTheAskThenTakesTheVoices) {
    std::vector<std::string> journal;
    int opened = 0;
    DeferredAudioOutput output(
        [&]() -> std::unique_ptr<AudioOutput> {
            ++opened;
            return std::make_unique<RecordingOutput>(journal);
        },
        DeferredAudioOutput::WhenAsked{});
    const VoiceId music = output.startVoice(AudioClip::silent("music", 10), 0.5f, true);
    const VoiceId tap = output.startVoice(AudioClip::silent("tap", 0.1f), 1.0f, false);
    output.stopVoice(tap);
    // Must return although nothing has been opened; if it waited for the device here, the test
    // would hang.
    output.waitUntilOpen();
    EXPECT_EQ(opened, 0) << "nothing opens the device until asked";
    EXPECT_FALSE(output.open());
    EXPECT_TRUE(output.isVoicePlaying(music));
    output.openNow();
    // The second request must not open another device, which the count of 1 confirms.
    output.openNow();
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(output.open());
    output.stopVoice(music);
    // The master volume is passed on as 1 although the test never set it.
    EXPECT_EQ(journal, (std::vector<std::string>{"master 1.000000", "start music 0.500000 loop", "stop 101"}));
}

// The voice started before the request must still count as playing after the switch to the silent
// output, and open() is true even though no device was found.
TEST(DeferredAudio, AnOutputAskedToOpenWithoutADeviceIsSilentButTimed) {
    DeferredAudioOutput output([] { return std::unique_ptr<AudioOutput>{}; }, DeferredAudioOutput::WhenAsked{});
    const VoiceId music = output.startVoice(AudioClip::silent("music", 10.0f), 1.0f, true);
    output.openNow();
    EXPECT_TRUE(output.open());
    EXPECT_TRUE(output.isVoicePlaying(music));
    EXPECT_FALSE(output.isVoicePlaying(output.startVoice(AudioClip::silent("tap", 0.0f), 1.0f, false)));
}

}  // namespace
}  // namespace zenvi::platform
