// The instruments the game's sounds are played on, and a note named by its key.
#pragma once

#include <cstdint>

#include "art/synth.h"

namespace zenvi::art::synth {

// A note on the keyboard: MIDI number (60 is middle C), times in seconds.
Note keyNote(float start, float length, int midi, float velocity);

// A plain sine under the envelope.
Instrument pureTone(const Envelope& envelope);
// A struck bell: frequency modulation whose ratio sets the colour (2 bright, 3.5 metallic), fading
// as it rings for about `ring` seconds.
Instrument bell(float ratio, float depth, float ring);
// A round electric piano: the modulator at the note's own pitch, its depth fading after the strike.
Instrument electricPiano(float depth);
// A warm pad: two slightly detuned triangles.
Instrument softPad(const Envelope& envelope, float detuneCents);
// Brass: the brightness follows the envelope and stays partly while held.
Instrument brass(const Envelope& envelope);
// A burst of white noise.
Instrument noiseBurst(const Envelope& envelope, std::uint32_t seed);
// A burst of bright noise: a cymbal's wash or paper's rustle.
Instrument hissBurst(const Envelope& envelope, std::uint32_t seed);

}  // namespace zenvi::art::synth
