// Audio: volume limits, sources driving voices of the output, sound objects, and the global volume.
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <limits>
#include <set>
#include <sstream>

#include "platform/audio_source.h"
#include "platform/engine.h"

namespace zenvi::testing {
namespace {

using platform::AudioClip;
using platform::AudioOutput;
using platform::AudioSource;
using platform::Engine;
using platform::Scene;
using platform::SceneObject;
using platform::VoiceId;
using ::testing::ElementsAre;
using ::testing::IsEmpty;

constexpr float kFrame = 1.0f / 60.0f;

// Writes every call it receives as a line; voices play until stopped or ended by the test.
class RecordingOutput final : public AudioOutput {
public:
    // Only a pointer to the list is kept, so the list must outlive this output.
    explicit RecordingOutput(std::vector<std::string>& calls) : calls_(&calls) {}

    VoiceId startVoice(std::shared_ptr<const AudioClip> clip, float volume, bool loop) override {
        note("start " + clip->name + " " + number(volume) + (loop ? " loop" : " once"));
        // The id is raised before use, so the first voice is 1 and a later start never reuses a
        // number. That is why the tests can expect "stop 2" for the second start.
        playing.insert(++lastVoice_);
        return lastVoice_;
    }
    void setVoiceVolume(VoiceId voice, float volume) override {
        note("volume " + std::to_string(voice) + " " + number(volume));
    }
    void stopVoice(VoiceId voice) override {
        // Noted even when the voice has already ended; erasing an id that is absent from the set
        // does nothing.
        note("stop " + std::to_string(voice));
        playing.erase(voice);
    }
    bool isVoicePlaying(VoiceId voice) const override { return playing.contains(voice); }
    void setMasterVolume(float volume) override { note("master " + number(volume)); }

    std::set<VoiceId> playing;

private:
    // The stream's default format drops trailing zeros, so 1.0f is written "1" and 0.25f "0.25",
    // as the expected lines spell them.
    static std::string number(float v) {
        std::ostringstream out;
        out << v;
        return out.str();
    }
    void note(std::string line) { calls_->push_back(std::move(line)); }
    std::vector<std::string>* calls_;
    VoiceId lastVoice_ = 0;
};

struct AudioSourceTest : ::testing::Test {
    // `calls` and `output` must be declared before `engine`. Members are made in order, and making
    // the engine uses the list and sets the pointer; declared later, `output` would be reset to
    // null afterwards. Members are destroyed in reverse, so the list also outlives the output that
    // writes to it.
    std::vector<std::string> calls;
    RecordingOutput* output = nullptr;  // owned by the engine; set while it is made
    Engine engine{[this] {
        platform::EngineSetup setup;
        auto out = std::make_unique<RecordingOutput>(calls);
        // Taken before the move, which leaves `out` empty; the object itself stays at the same
        // address.
        output = out.get();
        setup.audioOutput = std::move(out);
        return setup;
    }()};
    AudioSource* source = nullptr;
    const std::shared_ptr<const AudioClip> beep = AudioClip::silent("beep", 0.5f);

    // One source on an object that starts shown or hidden.
    void load(bool playOnEnable, bool shown = true) {
        calls.clear();  // the engine set the master volume as it was made
        // The flags are copied into the builder, so it does not depend on the arguments of load()
        // still existing when it runs.
        engine.sceneRegistry().add("s", [=, this](Scene& s) {
            SceneObject& object = s.createObject("Sound");
            object.setActive(shown);
            source = &object.addComponent<AudioSource>();
            // The clip is set after the source has been added to an object that may already be
            // shown. The tests that play on enabling therefore rely on the start coming only once
            // the builder has set these fields.
            source->clip = beep;
            source->playOnEnable = playOnEnable;
        });
        ASSERT_TRUE(engine.loadSceneNow("s"));
    }
    // Hands over the lines and leaves the list empty, so each expectation sees just the calls
    // since the previous take().
    std::vector<std::string> take() { return std::exchange(calls, {}); }
};

TEST_F(AudioSourceTest, VolumesAreHeldWithinZeroToOne) {
    load(false);
    struct Case {
        float given;
        float held;
    };
    // NaN is neither below 0 nor above 1, so a clamp made of plain comparisons can let it through.
    // It must be held as 0, and the equality check below would fail if NaN came back.
    const float nan = std::numeric_limits<float>::quiet_NaN();
    for (const Case c : {Case{1.3f, 1.0f}, Case{-1.0f, 0.0f}, Case{0.25f, 0.25f}, Case{1.0f, 1.0f}, Case{nan, 0.0f}}) {
        SCOPED_TRACE(c.given);
        source->setVolume(c.given);
        EXPECT_EQ(source->volume(), c.held);
        engine.audio().setGlobalVolume(c.given);
        EXPECT_EQ(engine.audio().globalVolume(), c.held);
    }
}

TEST_F(AudioSourceTest, PlayStopAndVolumeReachTheVoice) {
    load(false);
    take();
    // No voice exists yet, so this sends nothing to the output; the value first shows in "start
    // beep 0.5 once".
    source->setVolume(0.5f);
    EXPECT_FALSE(source->isPlaying());
    source->play();
    EXPECT_TRUE(source->isPlaying());
    source->setVolume(0.25f);
    source->play();  // from the beginning again
    source->stop();
    EXPECT_FALSE(source->isPlaying());
    // Playing again stops voice 1 before voice 2 starts, and the new voice begins at the held
    // 0.25, not at the full volume.
    EXPECT_THAT(take(), ElementsAre("start beep 0.5 once", "volume 1 0.25", "stop 1", "start beep 0.25 once", "stop 2"));

    source->play();
    // Ends the voice without a stop call, so the source has to ask the output whether it still
    // plays and cannot rely on what it last did.
    output->playing.clear();  // the clip ran out
    EXPECT_FALSE(source->isPlaying());
}

TEST_F(AudioSourceTest, SoundObjectPlaysEachTimeItIsShownAndStopsWhenHidden) {
    // The object starts hidden, so playOnEnable alone must not start a voice during the load.
    load(true, false);
    EXPECT_THAT(take(), IsEmpty());
    source->sceneObject().setActive(true);
    EXPECT_TRUE(source->isPlaying());
    source->sceneObject().setActive(false);
    EXPECT_FALSE(source->isPlaying());
    source->sceneObject().setActive(true);
    EXPECT_THAT(take(), ElementsAre("start beep 1 once", "stop 1", "start beep 1 once"));
}

TEST_F(AudioSourceTest, DisablingOrDestroyingStopsTheVoice) {
    load(true);
    EXPECT_THAT(take(), ElementsAre("start beep 1 once"));
    // Here the component is switched off while its object stays shown; the voice must stop just as
    // it does when the object is hidden.
    source->setEnabled(false);
    EXPECT_THAT(take(), ElementsAre("stop 1"));
    source->setEnabled(true);
    EXPECT_THAT(take(), ElementsAre("start beep 1 once"));
    source->sceneObject().destroy();
    // One frame is run before the calls are read, so the stop may come from destroy() itself or
    // from the step. It names voice 2 because enabling the source again started a second one.
    engine.step(kFrame);
    EXPECT_THAT(take(), ElementsAre("stop 2"));
}

TEST_F(AudioSourceTest, GlobalVolumeGoesToTheOutputAndOutlivesSceneLoads) {
    load(false);
    take();
    engine.audio().setGlobalVolume(0.0f);
    EXPECT_THAT(take(), ElementsAre("master 0"));
    // The second scene has no source at all, so the volume that is still 0 after the load is held
    // outside the scenes.
    engine.sceneRegistry().add("other", [](Scene& s) { s.createObject("x"); });
    ASSERT_TRUE(engine.loadSceneNow("other"));
    EXPECT_EQ(engine.audio().globalVolume(), 0.0f);
}

TEST(SilentAudioTest, DefaultOutputEndsAVoiceAfterItsClipUnlessItLoops) {
    Engine engine;
    AudioSource* once = nullptr;
    AudioSource* looping = nullptr;
    engine.sceneRegistry().add("s", [&](Scene& s) {
        once = &s.createObject("once").addComponent<AudioSource>();
        once->clip = AudioClip::silent("tick", 0.5f);
        looping = &s.createObject("music").addComponent<AudioSource>();
        looping->clip = AudioClip::silent("tune", 0.5f);
        looping->loop = true;
    });
    ASSERT_TRUE(engine.loadSceneNow("s"));
    engine.step(0.25f);
    EXPECT_TRUE(once->isPlaying());
    // The two steps of 0.25 add up to exactly 0.5, the length of the clip, so a voice must end on
    // reaching its length and not a frame later. The looping voice has played just as long and
    // must go on.
    engine.step(0.25f);
    EXPECT_FALSE(once->isPlaying());
    EXPECT_TRUE(looping->isPlaying());
    looping->stop();
    EXPECT_FALSE(looping->isPlaying());
}

TEST(AudioClipTest, LengthIsSamplesOverRateOrTheDeclaredLength) {
    // 4000 samples at 8000 a second last 0.5 seconds, while the silent clip below answers with the
    // length it was given.
    AudioClip clip{"tone", 8000, std::vector<platform::ClipSample>(4000, 0)};
    EXPECT_EQ(clip.length(), 0.5f);
    EXPECT_EQ(AudioClip::silent("x", 1.5f)->length(), 1.5f);
}

}  // namespace
}  // namespace zenvi::testing
