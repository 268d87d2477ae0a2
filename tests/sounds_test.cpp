// The game's sounds: lengths, levels, clean starts, ends and loop points, and the same samples every time.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <ostream>
#include <string>

#include "art/sounds.h"

namespace zenvi::art {
namespace {

// The shape test takes one row at a time, synthesizes the row's id and requires the clip's length
// in seconds to lie between the two limits, both ends included.
struct Expected {
    SoundId id;
    float minSeconds;
    float maxSeconds;
};

// GoogleTest finds this by argument-dependent lookup when it prints a parameter, so a failure
// shows the sound's name instead of the struct's raw bytes.
void PrintTo(const Expected& expected, std::ostream* out) { *out << soundName(expected.id); }

// The shape test runs from this table and not from kAllSounds, so a new sound has its length and
// level checked once it has a row here.
constexpr Expected kExpected[] = {
    {SoundId::Tap, 0.06f, 0.09f},         {SoundId::Coin, 0.4f, 0.6f},
    {SoundId::Purchase, 0.5f, 0.7f},      {SoundId::PuzzleEnd, 1.0f, 1.4f},
    {SoundId::WinFanfare, 2.2f, 2.8f},    {SoundId::MenuMusic, 12.0f, 20.0f},
    {SoundId::PuzzleMusic, 12.0f, 20.0f}, {SoundId::ShowcaseMusic, 12.0f, 20.0f},
};

// The clip's samples as the mixer hears them.
std::vector<float> heard(const platform::AudioClip& clip) {
    // Sized up front, because transform writes through out.begin() and does not grow the vector.
    std::vector<float> out(clip.samples.size());
    std::transform(clip.samples.begin(), clip.samples.end(), out.begin(), platform::fromClipSample);
    return out;
}

float peakOf(const std::vector<float>& s) {
    float peak = 0.0f;
    for (const float x : s) peak = std::max(peak, std::fabs(x));
    return peak;
}

// The squares are summed in double: 12 seconds at 32000 Hz is already 384,000 small terms, too
// many to add up exactly in a float. An empty vector would divide by zero, so check for samples
// first.
float rmsOf(const std::vector<float>& s) {
    double sum = 0.0;
    for (const float x : s) sum += static_cast<double>(x) * x;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(s.size())));
}

float largestStep(const std::vector<float>& s) {
    float largest = 0.0f;
    for (std::size_t i = 1; i < s.size(); ++i) largest = std::max(largest, std::fabs(s[i] - s[i - 1]));
    return largest;
}

class SoundShapeTest : public ::testing::TestWithParam<Expected> {};

TEST_P(SoundShapeTest, HasItsLengthAndLevelAndNoClickOrOffset) {
    const Expected expected = GetParam();
    const auto clip = synthesize(expected.id);
    ASSERT_NE(clip, nullptr);
    const std::vector<float> s = heard(*clip);
    // Stop on an empty clip, since the mean, the RMS, front() and back() below need at least one
    // sample.
    ASSERT_FALSE(s.empty());
    EXPECT_EQ(clip->name, soundName(expected.id));
    EXPECT_GE(clip->length(), expected.minSeconds);
    EXPECT_LE(clip->length(), expected.maxSeconds);
    EXPECT_LE(peakOf(s), 0.9f);
    EXPECT_GT(peakOf(s), 0.3f) << "loud enough to hear";
    double sum = 0.0;
    for (const float x : s) sum += x;
    EXPECT_LT(std::fabs(sum / static_cast<double>(s.size())), 1e-3) << "no offset from zero";
    if (isMusic(expected.id)) {
        EXPECT_EQ(clip->sampleRate, 32000);
        EXPECT_LT(clip->samples.size() * sizeof(clip->samples[0]), 3u * 1000 * 1000);
        // -18 dBFS is an RMS of about 0.126, and the tolerance admits roughly 0.106 to 0.150,
        // which keeps the tracks about equally loud.
        EXPECT_NEAR(20.0f * std::log10(rmsOf(s)), -18.0f, 1.5f) << "dBFS RMS";
        // The loop point is a step like any other: no larger than the steps inside the loop.
        EXPECT_LE(std::fabs(s.back() - s.front()), std::min(0.05f, largestStep(s)));
    } else {
        EXPECT_EQ(clip->sampleRate, 44100);
        // An effect begins and ends near zero, because a jump from or to silence would be heard as
        // a click.
        EXPECT_LT(std::fabs(s.front()), 1e-3f) << "starts from silence";
        EXPECT_LT(std::fabs(s.back()), 1e-3f) << "fades out to silence";
        EXPECT_GT(rmsOf(s), 0.08f) << "effects stand out over the music";
    }
}

INSTANTIATE_TEST_SUITE_P(EverySound, SoundShapeTest, ::testing::ValuesIn(kExpected),
                         [](const auto& param) { return std::string(soundName(param.param.id)); });

TEST(SoundsTest, SynthesisIsDeterministic) {
    for (const SoundId id : kAllSounds) {
        SCOPED_TRACE(std::string(soundName(id)));
        // Two separate syntheses are compared with exact equality, so a random seed or an
        // uninitialised value in a sound would show here.
        EXPECT_EQ(synthesize(id)->samples, synthesize(id)->samples);
    }
}

TEST(SoundsTest, TheBankMakesEachSoundOnceAndKeepsIt) {
    SoundBank bank;
    const auto coin = bank.clip(SoundId::Coin);
    EXPECT_EQ(bank.clip(SoundId::Coin), coin) << "the same clip, not a new synthesis";
    const auto tap = bank.clip(SoundId::Tap);
    EXPECT_NE(tap, coin);
    EXPECT_EQ(tap->name, "tap");
    EXPECT_EQ(coin->samples, synthesize(SoundId::Coin)->samples);
}

TEST(SoundsTest, NamesAreDistinct) {
    std::vector<std::string> names;
    for (const SoundId id : kAllSounds) names.emplace_back(soundName(id));
    // adjacent_find compares neighbours, so equal names must first be sorted next to each other.
    std::sort(names.begin(), names.end());
    EXPECT_EQ(std::adjacent_find(names.begin(), names.end()), names.end());
    EXPECT_EQ(soundName(SoundId::PuzzleEnd), "puzzle_end");
    EXPECT_EQ(soundName(SoundId::ShowcaseMusic), "showcase_music");
}

}  // namespace
}  // namespace zenvi::art
