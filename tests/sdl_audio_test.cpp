// The SDL sound output on SDL's dummy driver: it opens, plays voices in real time and closes cleanly;
// without a device it opens nothing.
#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <string>
#include <thread>

#include "platform/log.h"
#include "platform/sdl/sdl_audio.h"

namespace zenvi::platform::sdl {
namespace {

using namespace std::chrono_literals;

std::shared_ptr<const AudioClip> shortTone() {
    auto clip = std::make_shared<AudioClip>();
    clip->name = "beep";
    clip->sampleRate = 22050;
    clip->samples.assign(2205, toClipSample(0.25f));  // a tenth of a second
    return clip;
}

// Polls until the voice has stopped playing or a generous deadline has passed.
bool endsEventually(const AudioOutput& output, VoiceId voice) {
    const auto deadline = std::chrono::steady_clock::now() + 10s;
    while (output.isVoicePlaying(voice)) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(5ms);
    }
    return true;
}

struct SdlAudioTest : ::testing::Test {
    // Set before SDL's audio starts: no test machine is promised a sound card.
    void SetUp() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }
    void TearDown() override { setenv("SDL_AUDIODRIVER", "dummy", 1); }
    Log log;
};

TEST_F(SdlAudioTest, OpensPlaysAVoiceToItsEndAndClosesCleanly) {
    LogCapture capture(log);
    auto output = openSdlAudio(log);
    ASSERT_NE(output, nullptr);
    EXPECT_TRUE(capture.lines().empty()) << "the dummy driver opens without a complaint";
    const VoiceId voice = output->startVoice(shortTone(), 1.0f, false);
    EXPECT_TRUE(output->isVoicePlaying(voice));
    EXPECT_TRUE(endsEventually(*output, voice)) << "the device pulls samples, so the voice runs out";
    output.reset();

    // Closing gave everything back: the output opens again, and a loop plays until it is stopped.
    auto again = openSdlAudio(log);
    ASSERT_NE(again, nullptr);
    const VoiceId loop = again->startVoice(shortTone(), 0.5f, true);
    std::this_thread::sleep_for(300ms);
    EXPECT_TRUE(again->isVoicePlaying(loop));
    again->setMasterVolume(0.0f);
    again->stopVoice(loop);
    EXPECT_FALSE(again->isVoicePlaying(loop));
}

TEST_F(SdlAudioTest, WithoutADeviceSaysSoOnceAndOpensNothing) {
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    LogCapture capture(log);
    EXPECT_EQ(openSdlAudio(log), nullptr) << "no sound thread mixes for nobody";
    ASSERT_EQ(capture.lines().size(), 1u);
    EXPECT_EQ(capture.lines().front().level, LogLevel::Info);
    EXPECT_NE(capture.lines().front().text.find("No sound device"), std::string::npos) << capture.lines().front().text;
    // The audio subsystem was given back: the dummy driver still opens when it is asked for.
    setenv("SDL_AUDIODRIVER", "dummy", 1);
    EXPECT_NE(openSdlAudio(log), nullptr);
}

}  // namespace
}  // namespace zenvi::platform::sdl
