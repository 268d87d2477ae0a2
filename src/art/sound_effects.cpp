// Recipes of the sound effects: which instruments play which notes, filtered and brought to level.
#include "art/sound_effects.h"

#include <array>
#include <initializer_list>
#include <utility>

#include "art/instruments.h"
#include "art/synth.h"
#include "art/synth_math.h"

namespace zenvi::art::synth {

namespace {

constexpr float kEffectPeak = 0.85f;
constexpr float kTapPeak = 0.7f;  // taps come often; they stay a little below the other effects

// A call of G4 G4 G4 up to C5, a run on to G5, then a held C major chord (ends by 2.35 s).
void playFanfareHorns(Track& track) {
    const Instrument call = brass({0.025f, 0.25f, 0.7f, 0.12f});
    for (const float start : {0.0f, 0.13f, 0.26f}) track.play(call, keyNote(start, 0.08f, 67, 0.7f));
    track.play(call, keyNote(0.39f, 0.3f, 72, 0.9f));
    track.play(call, keyNote(0.75f, 0.15f, 76, 0.8f));
    track.play(call, keyNote(0.93f, 0.15f, 79, 0.85f));
    // Tones a few cents apart sound like a section of players rather than one organ stop.
    const Instrument hold = brass({0.03f, 0.3f, 0.7f, 0.4f});
    constexpr std::array<std::pair<int, float>, 4> kChord{{{72, -4.0f}, {76, 3.0f}, {79, -2.0f}, {84, 4.0f}}};
    for (const auto& [tone, cents] : kChord) {
        Note note = keyNote(1.15f, 0.8f, tone, 0.6f);
        note.frequency *= centsRatio(cents);
        track.play(hold, note);
    }
}

// A timpani under the C5 and the chord, sparkling bells and a cymbal wash over the chord.
void playFanfareDrumAndSparkle(Track& track) {
    Instrument timpani = pureTone({0.003f, 0.25f, 0.0f, 0.2f});
    timpani.pitchDrop = 0.15f;
    timpani.pitchFall = 0.05f;
    track.play(timpani, keyNote(0.39f, 0.3f, 48, 0.64f));  // C3
    track.play(timpani, keyNote(1.15f, 0.7f, 48, 0.8f));
    const Instrument glitter = bell(3.0f, 1.0f, 0.12f);
    constexpr std::array kGlitter{96, 91, 100, 96, 103};  // C7 G6 E7 C7 G7
    for (std::size_t i = 0; i < kGlitter.size(); ++i) {
        track.play(glitter, keyNote(1.2f + 0.1f * static_cast<float>(i), 0.12f, kGlitter[i], 0.125f));
    }
    track.play(hissBurst({0.005f, 0.35f, 0.0f, 0.3f}, 23u), {1.15f, 0.6f, 0.0f, 0.15f});
}

}  // namespace

std::vector<float> makeTap() {
    Track body(kEffectRate, 0.08f, false);
    Instrument knock = pureTone({0.0015f, 0.016f, 0.0f, 0.02f});
    knock.pitchDrop = 0.4f;  // the quick downward bend reads as wood rather than a beep
    knock.pitchFall = 0.006f;
    body.play(knock, {0.0f, 0.05f, 480.0f, 1.0f});
    Instrument overtone = knock;
    overtone.envelope.decay = 0.007f;
    body.play(overtone, {0.0f, 0.03f, 1270.0f, 0.35f});

    Track grain(kEffectRate, 0.08f, false);
    grain.play(noiseBurst({0.001f, 0.003f, 0.0f, 0.01f}, 7u), {0.0f, 0.01f, 0.0f, 0.3f});
    grain.lowPass(2500.0f);
    grain.lowPass(2500.0f);
    body.lowPass(5000.0f);
    body.highPass(60.0f);  // the bent first cycles lean to one side; this centres them
    std::vector<float> samples(body.samples().size(), 0.0f);
    body.addInto(samples, 1.0f);
    grain.addInto(samples, 1.0f);
    scaleToPeak(samples, kTapPeak);
    return samples;
}

std::vector<float> makeCoin() {
    constexpr float kSeconds = 0.5f;
    Track chime(kEffectRate, kSeconds, false);
    const Instrument coinBell = bell(2.0f, 1.6f, 0.2f);
    chime.play(coinBell, keyNote(0.0f, 0.07f, 83, 0.8f));   // B5
    chime.play(coinBell, keyNote(0.07f, 0.3f, 88, 1.0f));   // E6
    const Instrument glint = pureTone({0.002f, 0.08f, 0.0f, 0.1f});
    chime.play(glint, keyNote(0.07f, 0.2f, 100, 0.15f));    // E7, a little air above
    chime.lowPass(9000.0f);
    std::vector<float> samples = chime.samples();
    scaleToPeak(samples, kEffectPeak);
    return samples;
}

std::vector<float> makePurchase() {
    constexpr float kSeconds = 0.6f;
    Track rustle(kEffectRate, kSeconds, false);
    rustle.play(hissBurst({0.002f, 0.035f, 0.0f, 0.04f}, 11u), {0.0f, 0.06f, 0.0f, 0.6f});
    rustle.lowPass(9000.0f);

    Track ring(kEffectRate, kSeconds, false);
    // A register bell: metallic, but low enough that its upper partials stay below the Nyquist frequency.
    const Instrument registerBell = bell(3.5f, 1.6f, 0.18f);
    ring.play(registerBell, keyNote(0.05f, 0.3f, 84, 0.8f));  // C6
    ring.play(registerBell, keyNote(0.05f, 0.3f, 91, 0.6f));  // G6
    const Instrument sparkle = pureTone({0.003f, 0.04f, 0.0f, 0.06f});
    constexpr std::array kSparkles{84, 88, 91, 93, 96, 100};  // C major pentatonic upward
    for (std::size_t i = 0; i < kSparkles.size(); ++i) {
        const float start = 0.14f + 0.045f * static_cast<float>(i);
        ring.play(sparkle, keyNote(start, 0.04f, kSparkles[i], 0.5f - 0.05f * static_cast<float>(i)));
    }
    ring.lowPass(10000.0f);
    std::vector<float> samples(ring.samples().size(), 0.0f);
    ring.addInto(samples, 1.0f);
    rustle.addInto(samples, 0.5f);
    scaleToPeak(samples, kEffectPeak);
    return samples;
}

std::vector<float> makePuzzleEnd() {
    constexpr float kSeconds = 1.2f;
    Track keys(kEffectRate, kSeconds, false);
    Instrument piano = electricPiano(1.4f);
    piano.envelope = {0.004f, 0.35f, 0.15f, 0.3f};
    constexpr std::array kRun{72, 76, 79};  // C5 E5 G5, then C6 held
    for (std::size_t i = 0; i < kRun.size(); ++i) {
        keys.play(piano, keyNote(0.11f * static_cast<float>(i), 0.2f, kRun[i], 0.7f));
    }
    keys.play(piano, keyNote(0.33f, 0.45f, 84, 0.9f));

    const Instrument pad = softPad({0.06f, 0.3f, 0.6f, 0.35f}, 7.0f);
    for (const int tone : {60, 64, 67}) keys.play(pad, keyNote(0.33f, 0.45f, tone, 0.25f));

    const Instrument shimmer = pureTone({0.01f, 0.2f, 0.0f, 0.2f});
    keys.play(shimmer, keyNote(0.40f, 0.2f, 91, 0.2f));
    keys.play(shimmer, keyNote(0.48f, 0.2f, 96, 0.2f));
    keys.lowPass(7000.0f);
    std::vector<float> samples = keys.samples();
    scaleToPeak(samples, kEffectPeak);
    return samples;
}

std::vector<float> makeWinFanfare() {
    Track fanfare(kEffectRate, 2.5f, false);
    playFanfareHorns(fanfare);
    playFanfareDrumAndSparkle(fanfare);
    std::vector<float> samples = fanfare.samples();
    scaleToPeak(samples, kEffectPeak);
    return samples;
}

}  // namespace zenvi::art::synth
