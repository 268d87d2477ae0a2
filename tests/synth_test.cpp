// The synthesiser under the game's sounds: its sine and pitches, notes without clicks, seamless loops.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "art/instruments.h"
#include "art/synth.h"
#include "art/synth_math.h"

namespace zenvi::art::synth {
namespace {

constexpr int kRate = 8000;

TEST(SynthMathTest, TableSineAndTriangleFollowTheirShapes) {
    for (int i = 0; i < 1000; ++i) {
        const double cycles = (i + 0.37) / 1000.0;
        const auto phase = static_cast<FixedPhase>(cycles * 4294967296.0);
        ASSERT_NEAR(sineAt(phase), std::sin(6.283185307179586 * cycles), 1e-6) << "at " << cycles << " cycles";
    }
    struct Point {
        FixedPhase phase;
        float triangle;
    };
    for (const Point p : {Point{0, 0.0f}, Point{0x40000000u, 1.0f}, Point{0x80000000u, 0.0f}, Point{0xC0000000u, -1.0f},
                          Point{0x20000000u, 0.5f}}) {
        EXPECT_FLOAT_EQ(triangleAt(p.phase), p.triangle) << "phase " << p.phase;
    }
}

TEST(SynthMathTest, NotesHaveTheirEqualTemperedPitch) {
    struct Case {
        int midi;
        float hertz;
    };
    for (const Case c : {Case{69, 440.0f}, Case{81, 880.0f}, Case{57, 220.0f}, Case{60, 261.6256f}, Case{21, 27.5f},
                         Case{108, 4186.009f}, Case{70, 466.1638f}}) {
        EXPECT_NEAR(midiFrequency(c.midi), c.hertz, c.hertz * 1e-6f) << "MIDI " << c.midi;
    }
    EXPECT_NEAR(centsRatio(1200.0f / 12.0f), 1.0594631f, 1e-4f);
    EXPECT_FLOAT_EQ(centsRatio(0.0f), 1.0f);
}

TEST(SynthMathTest, NoiseIsBoundedAndCentred) {
    double sum = 0.0;
    for (std::uint32_t i = 0; i < 100000; ++i) {
        const float n = noiseAt(i, 5u);
        ASSERT_GE(n, -1.0f);
        ASSERT_LT(n, 1.0f);
        sum += n;
    }
    EXPECT_LT(std::fabs(sum / 100000.0), 0.01);
    EXPECT_NE(noiseAt(10, 1u), noiseAt(10, 2u)) << "seeds give different noise";
}

TEST(TrackTest, ANoteRisesFromSilenceAndFallsBackToIt) {
    Track track(kRate, 1.0f, false);
    const Instrument organ = pureTone({0.02f, 0.1f, 0.8f, 0.05f});
    track.play(organ, {0.25f, 0.3f, 440.0f, 1.0f});
    const std::vector<float>& s = track.samples();
    const auto start = static_cast<std::size_t>(0.25f * kRate);
    const auto end = static_cast<std::size_t>((0.25f + 0.3f + 0.05f) * kRate);
    for (std::size_t i = 0; i < start; ++i) ASSERT_EQ(s[i], 0.0f);
    for (std::size_t i = end; i < s.size(); ++i) ASSERT_EQ(s[i], 0.0f);
    const float peak = *std::max_element(s.begin(), s.end());
    EXPECT_GT(peak, 0.9f);
    // The first and last few samples of the note are tiny next to its body: no click either side.
    for (std::size_t i = start; i < start + 4; ++i) EXPECT_LT(std::fabs(s[i]), 0.01f) << "sample " << i;
    for (std::size_t i = end - 4; i < end; ++i) EXPECT_LT(std::fabs(s[i]), 0.01f) << "sample " << i;
}

// RMS of the samples between two times, in seconds.
float windowRms(const std::vector<float>& samples, float from, float to) {
    const auto first = static_cast<std::size_t>(from * kRate);
    const auto last = static_cast<std::size_t>(to * kRate);
    double sum = 0.0;
    for (std::size_t i = first; i < last; ++i) sum += static_cast<double>(samples[i]) * samples[i];
    return static_cast<float>(std::sqrt(sum / static_cast<double>(last - first)));
}

const Instrument kTone = pureTone({0.01f, 0.1f, 1.0f, 0.1f});

TEST(TrackTest, ALoopingTrackCarriesTailsPastItsEndToItsStart) {
    const Note late{0.9f, 0.2f, 210.0f, 1.0f};  // sounds 0.3 s past the end of a 1 s track
    Track once(kRate, 1.0f, false);
    once.play(kTone, late);
    Track loop(kRate, 1.0f, true);
    loop.play(kTone, late);
    EXPECT_EQ(windowRms(once.samples(), 0.0f, 0.2f), 0.0f);
    EXPECT_GT(windowRms(loop.samples(), 0.0f, 0.1f), 0.5f) << "the tail plays at the start of the loop";
    EXPECT_EQ(windowRms(loop.samples(), 0.3f, 0.85f), 0.0f);
}

TEST(TrackTest, FilteringALoopMatchesFilteringItRepeatedForever) {
    // The same notes once in a loop, and three times over in a plain track: the middle copy of the
    // plain track has been filtered with the copy before it, as a loop should be at its seam.
    const std::vector<Note> notes{{0.3f, 0.2f, 330.0f, 0.7f}, {0.85f, 0.3f, 150.0f, 1.0f}};
    Track loop(kRate, 1.0f, true);
    Track repeated(kRate, 3.0f, false);
    for (const Note& note : notes) {
        loop.play(kTone, note);
        for (int copy = 0; copy < 3; ++copy) {
            Note later = note;
            later.start += static_cast<float>(copy);
            repeated.play(kTone, later);
        }
    }
    for (Track* track : {&loop, &repeated}) {
        track->lowPass(400.0f);
        track->lowPass(400.0f);
        track->highPass(30.0f);
    }
    for (std::size_t i = 0; i < loop.samples().size(); ++i) {
        ASSERT_NEAR(loop.samples()[i], repeated.samples()[i + kRate], 1e-4f) << "sample " << i;
    }
}

TEST(TrackTest, EchoesOfALoopComeRoundToItsStart) {
    Track loop(kRate, 1.0f, true);
    loop.play(kTone, {0.75f, 0.1f, 400.0f, 1.0f});  // sounds from 0.75 s to 0.95 s
    const float dry = windowRms(loop.samples(), 0.78f, 0.83f);
    loop.echo(0.3f, 0.5f);
    EXPECT_NEAR(windowRms(loop.samples(), 0.08f, 0.13f), 0.5f * dry, 0.02f) << "first echo, across the seam";
    EXPECT_NEAR(windowRms(loop.samples(), 0.38f, 0.43f), 0.25f * dry, 0.02f) << "second echo";
    EXPECT_LT(windowRms(loop.samples(), 0.26f, 0.33f), 0.1f * dry) << "quiet between the echoes";
}

}  // namespace
}  // namespace zenvi::art::synth
