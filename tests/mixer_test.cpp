// The software mixer: summing, ends and loops of voices, resampling, ramps without clicks, the limiter.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <limits>
#include <thread>
#include <vector>

#include "platform/mixer.h"

namespace zenvi::platform {
namespace {

// Most clips here share this rate with the mixer, so one output frame uses one clip sample and
// frame numbers can be read as sample indexes.
constexpr int kRate = 44100;
// Frames a full-scale gain change takes, with a frame of slack.
const int kRampFrames = static_cast<int>(Mixer::kRampSeconds * kRate) + 2;

// Storing converts the samples, which may shift them slightly, so expected levels go through
// kept() and not the raw floats.
std::shared_ptr<const AudioClip> clipOf(const std::vector<float>& samples, int rate = kRate) {
    auto clip = std::make_shared<AudioClip>();
    clip->name = "test";
    clip->sampleRate = rate;
    clip->samples = toClipSamples(samples);
    return clip;
}

// A value as the clip keeps it and the mixer reads it back: the mixer's arithmetic is checked on these.
float kept(float value) { return fromClipSample(toClipSample(value)); }

// With a constant level every change in the output comes from a gain, a ramp or the clip's end,
// never from the sound itself.
std::shared_ptr<const AudioClip> constantClip(float value, int frames, int rate = kRate) {
    return clipOf(std::vector<float>(static_cast<std::size_t>(frames), value), rate);
}

// Mixes that many frames and gives the left channel, checking the right one carries the same.
std::vector<float> mixFrames(Mixer& mixer, int frames) {
    // The fill lies far outside full scale, so a frame that mix() left unwritten, or added to,
    // stands out in the level checks of the callers.
    std::vector<float> stereo(2 * static_cast<std::size_t>(frames), -99.0f);
    mixer.mix(stereo.data(), frames);
    std::vector<float> left(static_cast<std::size_t>(frames));
    for (std::size_t i = 0; i < left.size(); ++i) {
        EXPECT_EQ(stereo[2 * i], stereo[2 * i + 1]) << "frame " << i;
        left[i] = stereo[2 * i];
    }
    return left;
}

// Pass the last level of the previous block as before; otherwise the first step is measured from
// silence. A jump exactly between two blocks is caught only this way.
float largestStep(const std::vector<float>& samples, float before = 0.0f) {
    float largest = 0.0f;
    for (const float s : samples) {
        largest = std::max(largest, std::fabs(s - before));
        before = s;
    }
    return largest;
}

// Frames mixed, one block at a time, until the voice stops playing (or the limit is reached).
int framesUntilEnd(Mixer& mixer, VoiceId voice, int limit) {
    int frames = 0;
    std::vector<float> stereo(2);
    // Blocks of one frame make the count exact, where larger ones would round it up to a whole
    // block. The limit stops the loop for a voice that does not end.
    while (mixer.isVoicePlaying(voice) && frames < limit) {
        mixer.mix(stereo.data(), 1);
        ++frames;
    }
    return frames;
}

TEST(MixerTest, OverlappingVoicesAddUp) {
    Mixer mixer(kRate);
    mixer.startVoice(constantClip(0.2f, 4000), 1.0f, false);
    mixer.startVoice(constantClip(0.3f, 4000), 1.0f, false);
    mixer.startVoice(constantClip(-0.1f, 4000), 0.5f, false);
    const std::vector<float> out = mixFrames(mixer, 1000);
    // The first frames are skipped because each voice fades in. After that the level is about 0.2
    // + 0.3 - 0.05 = 0.45, and 1000 frames leave all three clips of 4000 still playing.
    for (std::size_t i = static_cast<std::size_t>(kRampFrames); i < out.size(); ++i) {
        ASSERT_NEAR(out[i], kept(0.2f) + kept(0.3f) + 0.5f * kept(-0.1f), 1e-6f) << "frame " << i;
    }
    EXPECT_EQ(mixer.voiceCount(), 3u);
}

TEST(MixerTest, AVoiceEndsAtItsClipsEndAndIsForgotten) {
    Mixer mixer(kRate);
    const VoiceId voice = mixer.startVoice(constantClip(0.5f, 1000), 1.0f, false);
    // Zero is not handed out as an id, not even for a clip that cannot play, as a later test
    // checks.
    EXPECT_NE(voice, 0u);
    EXPECT_TRUE(mixer.isVoicePlaying(voice));
    // Stops one frame short of the 1000, so the end falls on the first frame of the next block and
    // the other 49 must be exact silence.
    mixFrames(mixer, 999);
    EXPECT_TRUE(mixer.isVoicePlaying(voice)) << "one frame of the clip is left";
    const std::vector<float> tail = mixFrames(mixer, 50);
    EXPECT_FALSE(mixer.isVoicePlaying(voice));
    EXPECT_EQ(mixer.voiceCount(), 0u);
    EXPECT_GT(tail.front(), 0.0f) << "the last frame of the clip still sounds";
    for (std::size_t i = 1; i < tail.size(); ++i) EXPECT_EQ(tail[i], 0.0f) << "frame " << i << " after the end";
    mixer.stopVoice(voice);  // stopping an ended voice is allowed
    EXPECT_FALSE(mixer.isVoicePlaying(voice));
}

TEST(MixerTest, ALoopingVoiceWrapsWithoutASeamAndPlaysUntilStopped) {
    // One period of a sine, so the loop's end meets its start exactly.
    constexpr int kPeriod = 441;
    std::vector<float> cycle(kPeriod);
    for (int i = 0; i < kPeriod; ++i) cycle[static_cast<std::size_t>(i)] = 0.5f * std::sin(6.2831853f * i / kPeriod);
    Mixer mixer(kRate);
    const VoiceId voice = mixer.startVoice(clipOf(cycle), 1.0f, true);
    const std::vector<float> out = mixFrames(mixer, 5 * kPeriod);
    // The index wraps with the clip: frame 441 must equal sample 0 again. A frame dropped or
    // repeated at the seam would shift every later period and fail here.
    for (int i = kRampFrames; i < 5 * kPeriod; ++i) {
        ASSERT_NEAR(out[static_cast<std::size_t>(i)], kept(cycle[static_cast<std::size_t>(i % kPeriod)]), 1e-6f) << "frame " << i;
    }
    EXPECT_TRUE(mixer.isVoicePlaying(voice));
    mixer.stopVoice(voice);
    EXPECT_FALSE(mixer.isVoicePlaying(voice));
}

TEST(MixerTest, ResamplingStretchesAClipToItsLengthInSeconds) {
    struct Case {
        int clipRate;
        int deviceRate;
    };
    // Covers doubling, an uneven upward ratio, a downward one and equal rates. For example, 3200
    // frames at 32000 Hz must last 4800 frames at 48000 Hz.
    for (const Case c : {Case{22050, 44100}, Case{32000, 48000}, Case{48000, 44100}, Case{44100, 44100}}) {
        SCOPED_TRACE(std::to_string(c.clipRate) + " Hz clip on a " + std::to_string(c.deviceRate) + " Hz device");
        Mixer mixer(c.deviceRate);
        const int clipFrames = c.clipRate / 10;  // a tenth of a second
        const VoiceId voice = mixer.startVoice(constantClip(0.5f, clipFrames, c.clipRate), 1.0f, false);
        // The limit is a full second, ten times the expected length, so a voice that runs too long
        // gives a wrong count and not a hang.
        EXPECT_NEAR(framesUntilEnd(mixer, voice, c.deviceRate), c.deviceRate / 10, 2);
    }
}

TEST(MixerTest, ResamplingInterpolatesBetweenSamples) {
    // A ramp at half the device's rate: every other output frame falls halfway between two samples.
    std::vector<float> ramp(400);
    for (std::size_t i = 0; i < ramp.size(); ++i) ramp[i] = 0.001f * static_cast<float>(i);
    Mixer mixer(2 * 22050);
    mixer.startVoice(clipOf(ramp, 22050), 1.0f, false);
    // 400 samples at half the rate last 800 output frames, so 700 stay clear of the clip's end.
    const std::vector<float> out = mixFrames(mixer, 700);
    for (std::size_t i = 2 * static_cast<std::size_t>(kRampFrames); i < out.size(); ++i) {
        // For an even frame both indexes agree: frame 500 is sample 250 itself. Frame 501 lies
        // between samples 250 and 251, about 0.2505.
        const float before = kept(ramp[i / 2]), after = kept(ramp[(i + 1) / 2]);
        ASSERT_NEAR(out[i], 0.5f * (before + after), 1e-6f) << "frame " << i;
    }
}

TEST(MixerTest, MasterVolumeZeroSilencesEverythingWithinFiveMilliseconds) {
    Mixer mixer(kRate);
    mixer.startVoice(constantClip(0.4f, 40000), 1.0f, true);
    mixer.startVoice(constantClip(0.3f, 40000), 1.0f, false);
    mixFrames(mixer, 500);
    mixer.setMasterVolume(0.0f);
    // Whole-number division gives 220 frames, so the ramp has to reach exactly zero by the 220th.
    const int fiveMs = kRate / 200;
    const std::vector<float> fade = mixFrames(mixer, fiveMs);
    EXPECT_EQ(fade.back(), 0.0f);
    // A straight fade from 0.7 spreads the drop evenly over the ramp, so no step may exceed 0.7
    // divided by its frames. The slack of two frames is taken off again to get the true length.
    EXPECT_LE(largestStep(fade, 0.7f), 0.7f / static_cast<float>(kRampFrames - 2) + 1e-6f) << "the fade is a ramp";
    const std::vector<float> after = mixFrames(mixer, 1000);
    // Maximum and minimum are both checked, since either one alone would miss samples of the other
    // sign.
    EXPECT_EQ(*std::max_element(after.begin(), after.end()), 0.0f);
    EXPECT_EQ(*std::min_element(after.begin(), after.end()), 0.0f);
    mixer.setMasterVolume(1.0f);
    // Master volume mutes without stopping: the one-shot clip, at 40000 frames, is far from its
    // end and must come back at its old level.
    EXPECT_NEAR(mixFrames(mixer, 500).back(), kept(0.4f) + kept(0.3f), 1e-6f) << "the voices played on under the silence";
}

TEST(MixerTest, StoppingEndsAVoiceAtOnceAndFadesItOut) {
    Mixer mixer(kRate);
    const VoiceId voice = mixer.startVoice(constantClip(0.8f, 40000), 1.0f, false);
    const VoiceId other = mixer.startVoice(constantClip(0.1f, 40000), 1.0f, false);
    mixFrames(mixer, 500);
    mixer.stopVoice(voice);
    // The voice counts as stopped at once, although the mixer keeps it for the length of its fade.
    // Only voiceCount() shows when it is really gone.
    EXPECT_FALSE(mixer.isVoicePlaying(voice));
    EXPECT_TRUE(mixer.isVoicePlaying(other));
    const std::vector<float> out = mixFrames(mixer, 2 * kRampFrames);
    EXPECT_NEAR(out.back(), kept(0.1f), 1e-6f);
    EXPECT_EQ(mixer.voiceCount(), 1u) << "the stopped voice is dropped once faded";
    // A volume change must not bring the voice back; only the other voice's 0.1 may remain in the
    // output.
    mixer.setVoiceVolume(voice, 1.0f);  // no effect on a stopped voice
    EXPECT_NEAR(mixFrames(mixer, 100).back(), kept(0.1f), 1e-6f);
    mixer.stopVoice(12345);  // never was: nothing happens
    EXPECT_TRUE(mixer.isVoicePlaying(other));
}

TEST(MixerTest, StartsStopsAndVolumeStepsNeverClick) {
    // A full-scale constant clip is the worst case: any unramped change is a jump of its whole size.
    const float allowed = 1.0f / static_cast<float>(kRampFrames - 2) + 1e-6f;
    Mixer mixer(kRate);
    const VoiceId voice = mixer.startVoice(constantClip(0.75f, 40000), 1.0f, true);
    const std::vector<float> start = mixFrames(mixer, 1000);
    EXPECT_NEAR(start.back(), kept(0.75f), 1e-6f);
    EXPECT_LE(largestStep(start), allowed) << "start";
    mixer.setVoiceVolume(voice, 0.1f);
    const std::vector<float> down = mixFrames(mixer, 1000);
    // The voice volume scales the stored sample, giving about 0.1 * 0.75 = 0.075.
    EXPECT_NEAR(down.back(), 0.1f * kept(0.75f), 1e-6f);
    // Measured from the last frame before the change, so a jump at the block boundary counts too.
    EXPECT_LE(largestStep(down, start.back()), allowed) << "volume step";
    mixer.stopVoice(voice);
    const std::vector<float> stop = mixFrames(mixer, 1000);
    EXPECT_EQ(stop.back(), 0.0f);
    EXPECT_LE(largestStep(stop, down.back()), allowed) << "stop";
}

TEST(MixerTest, ALoudSumIsBentBackInsideFullScaleWithoutWrapping) {
    Mixer mixer(kRate);
    // Four voices at 1.0 and four at 0.9 add up to about 7.6, far beyond full scale.
    for (int i = 0; i < 8; ++i) mixer.startVoice(constantClip(i % 2 == 0 ? 1.0f : 0.9f, 4000), 1.0f, false);
    const std::vector<float> loud = mixFrames(mixer, 1000);
    for (const float s : loud) ASSERT_LE(std::fabs(s), 1.0f);
    EXPECT_GT(loud.back(), 0.95f) << "still loud, not wrapped round to a negative value";

    // Minus infinity lets the first sample of the sweep pass the order check.
    float previous = -std::numeric_limits<float>::infinity();
    for (float x = -20.0f; x <= 20.0f; x += 0.01f) {
        const float bent = softLimit(x);
        ASSERT_GT(bent, -1.0f);
        ASSERT_LT(bent, 1.0f);
        // Equal neighbours are allowed because the curve flattens towards full scale, where float
        // steps become too small to tell apart.
        ASSERT_GE(bent, previous) << "the limiter keeps the order of samples, at " << x;
        previous = bent;
    }
    EXPECT_EQ(softLimit(0.5f), 0.5f) << "quiet samples pass untouched";
    // A sample that is not a number becomes silence, while infinities land exactly on full scale,
    // which finite values in the sweep never reach.
    EXPECT_EQ(softLimit(std::numeric_limits<float>::quiet_NaN()), 0.0f);
    EXPECT_EQ(softLimit(std::numeric_limits<float>::infinity()), 1.0f);
    EXPECT_EQ(softLimit(-std::numeric_limits<float>::infinity()), -1.0f);
}

TEST(MixerTest, ClipsWithoutUsableSamplesAreHandled) {
    Mixer mixer(kRate);
    // A clip without samples is silence lasting its declared length.
    const VoiceId silent = mixer.startVoice(AudioClip::silent("pause", 0.01f), 1.0f, false);
    EXPECT_TRUE(mixer.isVoicePlaying(silent));
    std::vector<float> stereo(2 * 100);
    mixer.mix(stereo.data(), 100);
    EXPECT_EQ(*std::max_element(stereo.begin(), stereo.end()), 0.0f);
    // 0.01 s is 441 frames at this rate. The 100 already mixed above are added back before
    // comparing.
    EXPECT_NEAR(framesUntilEnd(mixer, silent, kRate) + 100, kRate / 100, 2);

    const VoiceId none = mixer.startVoice(nullptr, 1.0f, false);
    // A clip that cannot play still gives a nonzero id, but the voice is not playing from the
    // start. The same holds for a rate of 0 below.
    EXPECT_NE(none, 0u);
    EXPECT_FALSE(mixer.isVoicePlaying(none));
    // Copied because clips are shared as const, and the rate has to be changed.
    auto noRate = std::make_shared<AudioClip>(*constantClip(0.5f, 100));
    noRate->sampleRate = 0;
    EXPECT_FALSE(mixer.isVoicePlaying(mixer.startVoice(noRate, 1.0f, false)));
    const VoiceId emptyLoop = mixer.startVoice(AudioClip::silent("nothing", 0.0f), 1.0f, true);
    EXPECT_TRUE(mixer.isVoicePlaying(emptyLoop)) << "an empty loop plays silence until stopped";
    const VoiceId unreadable = mixer.startVoice(constantClip(0.5f, 1000), std::numeric_limits<float>::quiet_NaN(), false);
    // The other voices left are silent, so any sound here would come from this one. It still plays
    // on, with only 200 of its 1000 frames used.
    EXPECT_EQ(mixFrames(mixer, 200).back(), 0.0f) << "an unreadable volume counts as silence";
    EXPECT_TRUE(mixer.isVoicePlaying(unreadable));
    EXPECT_EQ(Mixer(0).deviceRate(), 44100) << "a device rate that makes no sense is replaced";
}

TEST(MixerTest, TheGameThreadCanChangeVoicesWhileTheAudioThreadMixes) {
    Mixer mixer(kRate);
    // Little longer than one block of 256 frames, so voices also run out on the audio thread while
    // this thread starts and stops others.
    const auto clip = constantClip(0.01f, 300);
    std::atomic<bool> done{false};
    std::thread audio([&] {
        std::vector<float> block(2 * 256);
        while (!done) {
            mixer.mix(block.data(), 256);
            std::this_thread::sleep_for(std::chrono::microseconds(100));  // a device asks with gaps between blocks
        }
    });
    std::vector<VoiceId> loops;
    for (int i = 0; i < 500; ++i) {
        // Every third voice loops and would never end by itself, so its id is kept for stopping
        // later.
        const VoiceId voice = mixer.startVoice(clip, 0.5f, i % 3 == 0);
        if (i % 3 == 0) loops.push_back(voice);
        mixer.setVoiceVolume(voice, 0.25f);
        // Even turns stop the voice right after it starts. Loops stopped here are stopped again
        // when the list is emptied, which the mixer has to accept.
        if (i % 2 == 0) mixer.stopVoice(voice);
        mixer.setMasterVolume(i % 5 == 0 ? 0.0f : 1.0f);
        // Stopping the loops in batches keeps their number bounded and puts a burst of stops
        // against the running mix.
        if (loops.size() > 20) {
            for (const VoiceId loop : loops) mixer.stopVoice(loop);
            loops.clear();
        }
    }
    // Must come before join(), since the audio thread leaves its loop only when it sees this flag.
    done = true;
    audio.join();
    std::vector<float> block(2 * 4096);
    // Mixes 16384 more frames on this thread, enough for the short clips and fades to finish. Only
    // the last block is checked, and a value that is not a number would fail the comparison too.
    for (int i = 0; i < 4; ++i) mixer.mix(block.data(), 4096);
    for (const float s : block) ASSERT_LE(std::fabs(s), 1.0f);
}

}  // namespace
}  // namespace zenvi::platform
