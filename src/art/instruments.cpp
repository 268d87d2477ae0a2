// The instruments of the game's sounds: a few settings of the synthesiser with names.
#include "art/instruments.h"

#include "art/synth_math.h"

namespace zenvi::art::synth {

Note keyNote(float start, float length, int midi, float velocity) {
    return Note{start, length, midiFrequency(midi), velocity};
}

Instrument pureTone(const Envelope& envelope) {
    Instrument instrument;
    instrument.envelope = envelope;
    return instrument;
}

Instrument bell(float ratio, float depth, float ring) {
    Instrument instrument;
    // The sustain is 0, so even a held note dies away; the release only fades what is left when it
    // ends.
    instrument.envelope = {0.002f, ring, 0.0f, 0.12f};
    instrument.fmRatio = ratio;
    instrument.fmIndex = depth;
    instrument.fmFall = ring * 0.35f;  // the harsh partials die first, the tone rings on
    // The depth falls from fmIndex towards this share of it: a depth of 1.2 settles near 0.24.
    instrument.fmKeep = 0.2f;
    return instrument;
}

Instrument electricPiano(float depth) {
    Instrument instrument;
    instrument.envelope = {0.006f, 0.6f, 0.2f, 0.4f};
    // A ratio above zero makes voicingOf pick the modulated sine; at zero fmIndex would have no
    // effect.
    instrument.fmRatio = 1.0f;
    instrument.fmIndex = depth;
    instrument.fmFall = 0.2f;
    instrument.fmKeep = 0.15f;
    return instrument;
}

Instrument softPad(const Envelope& envelope, float detuneCents) {
    Instrument instrument;
    // For a triangle voicingOf never looks at fmRatio, so modulation settings do nothing here, and
    // a detune of 0 leaves one triangle instead of two.
    instrument.wave = Wave::Triangle;
    instrument.envelope = envelope;
    instrument.detuneCents = detuneCents;
    return instrument;
}

Instrument brass(const Envelope& envelope) {
    Instrument instrument;
    instrument.envelope = envelope;
    instrument.fmRatio = 1.0f;
    instrument.fmIndex = 2.2f;
    instrument.fmFall = 0.25f;
    instrument.fmKeep = 0.35f;
    return instrument;
}

Instrument noiseBurst(const Envelope& envelope, std::uint32_t seed) {
    Instrument instrument;
    instrument.wave = Wave::Noise;
    instrument.envelope = envelope;
    instrument.seed = seed;
    return instrument;
}

Instrument hissBurst(const Envelope& envelope, std::uint32_t seed) {
    // The same seed draws the same noise values as noiseBurst; Wave::Hiss then takes half the
    // difference between neighbours.
    Instrument instrument = noiseBurst(envelope, seed);
    instrument.wave = Wave::Hiss;
    return instrument;
}

}  // namespace zenvi::art::synth
