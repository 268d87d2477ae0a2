// Playing one note of an instrument into a buffer of samples.
#pragma once

#include <cstdint>
#include <vector>

#include "art/synth.h"

namespace zenvi::art::synth {

// Adds the note (envelope times oscillators times velocity) into the samples from the index on. A looping
// buffer takes what runs past its end at its start; otherwise the note stops at the end.
void renderNote(std::vector<float>& samples, bool loops, std::int64_t index, const Instrument& instrument,
                const Note& note, int sampleRate);

// Samples in that many seconds, at least one.
std::int64_t samplesOf(float seconds, int sampleRate);

}  // namespace zenvi::art::synth
