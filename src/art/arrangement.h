// Writing music loops: beats to seconds, chords, the usual patterns of parts, and mixing the parts.
#pragma once

#include <vector>

#include "art/synth.h"

namespace zenvi::art::synth {

using Chord = std::vector<int>;  // MIDI notes, lowest first

// A note of a written line, in beats.
struct Written {
    float beat;
    float beats;
    int midi;
};

// Beats to seconds at one tempo.
struct Tempo {
    float secondsPerBeat;
    Note note(float beat, float beats, int midi, float velocity) const;
};

// One part of a loop: what plays, how loud, how dark, and an optional echo.
struct Part {
    Instrument instrument;
    std::vector<Note> notes;
    float gain = 1.0f;
    float lowPassHz = 0.0f;  // two poles; 0 leaves it open
    float echoSeconds = 0.0f;
    float echoFeedback = 0.0f;
};

// Each chord held for beatsPerChord (the release overlaps the next), all tones transposed by shift.
std::vector<Note> heldChords(const Tempo& tempo, const std::vector<Chord>& chords, float beatsPerChord, int shift,
                             float velocity);
// The chords broken into steps of stepBeats, picking tones by the pattern's indices (past the chord's
// top they go on an octave up); every other step is played at accent times the velocity.
std::vector<Note> brokenChords(const Tempo& tempo, const std::vector<Chord>& chords, float beatsPerChord,
                               float stepBeats, const std::vector<int>& pattern, int shift, float velocity,
                               float accent);
std::vector<Note> line(const Tempo& tempo, const std::vector<Written>& written, float velocity);

// Renders the parts as one seamless loop at about -18 dBFS RMS and at most 0.9 peak, without DC.
std::vector<float> renderLoop(int sampleRate, float seconds, const std::vector<Part>& parts);

}  // namespace zenvi::art::synth
