// Music loop writing: patterns of chords and lines, and the mix of the parts into one loop.
#include "art/arrangement.h"

#include "art/synth_math.h"

namespace zenvi::art::synth {

namespace {

// Turns music written in beats and MIDI numbers into timed notes, and those into one looping
// buffer of samples. The pattern writers all place their notes through Tempo::note, and renderLoop
// plays each part on a track of its own, so echo, filter and gain touch that part alone. Only the
// finished mix is centred and brought to the level set here.
constexpr float kMusicRms = 0.126f;  // -18 dBFS: music sits under the effects
constexpr float kMusicPeak = 0.9f;

// Index 4 of {60, 64, 67} wraps to 64 and rises one octave, giving 76. The chord must not be
// empty, nor the index negative.
int chordTone(const Chord& chord, int index) {
    const int size = static_cast<int>(chord.size());
    return chord[static_cast<std::size_t>(index % size)] + 12 * (index / size);
}

}  // namespace

Note Tempo::note(float beat, float beats, int midi, float velocity) const {
    return Note{beat * secondsPerBeat, beats * secondsPerBeat, midiFrequency(midi), velocity};
}

std::vector<Note> heldChords(const Tempo& tempo, const std::vector<Chord>& chords, float beatsPerChord, int shift,
                             float velocity) {
    std::vector<Note> notes;
    for (std::size_t bar = 0; bar < chords.size(); ++bar) {
        for (const int tone : chords[bar]) {
            notes.push_back(tempo.note(beatsPerChord * static_cast<float>(bar), beatsPerChord, tone + shift, velocity));
        }
    }
    return notes;
}

std::vector<Note> brokenChords(const Tempo& tempo, const std::vector<Chord>& chords, float beatsPerChord,
                               float stepBeats, const std::vector<int>& pattern, int shift, float velocity,
                               float accent) {
    std::vector<Note> notes;
    // The added half rounds to the nearest whole step, so a quotient that lands just under 12 does
    // not lose its last step.
    const auto steps = static_cast<int>(beatsPerChord / stepBeats + 0.5f);
    for (std::size_t bar = 0; bar < chords.size(); ++bar) {
        for (int step = 0; step < steps; ++step) {
            // The step count restarts with each chord, and so does the pattern, which must not be
            // empty.
            const int tone = chordTone(chords[bar], pattern[static_cast<std::size_t>(step) % pattern.size()]) + shift;
            const float beat = beatsPerChord * static_cast<float>(bar) + stepBeats * static_cast<float>(step);
            notes.push_back(tempo.note(beat, stepBeats, tone, step % 2 == 0 ? velocity : velocity * accent));
        }
    }
    return notes;
}

std::vector<Note> line(const Tempo& tempo, const std::vector<Written>& written, float velocity) {
    std::vector<Note> notes;
    for (const Written& w : written) notes.push_back(tempo.note(w.beat, w.beats, w.midi, velocity));
    return notes;
}

std::vector<float> renderLoop(int sampleRate, float seconds, const std::vector<Part>& parts) {
    std::vector<float> mix;
    for (const Part& part : parts) {
        Track track(sampleRate, seconds, true);
        for (const Note& note : part.notes) track.play(part.instrument, note);
        // The echo comes before the filter, so its repeats are darkened along with the notes.
        if (part.echoSeconds > 0.0f) track.echo(part.echoSeconds, part.echoFeedback);
        if (part.lowPassHz > 0.0f) {
            track.lowPass(part.lowPassHz);
            track.lowPass(part.lowPassHz);
        }
        // The first track sets the length; the others share its rate and duration. With no parts
        // the mix stays empty, which the mean below allows for.
        if (mix.empty()) mix.assign(track.samples().size(), 0.0f);
        track.addInto(mix, part.gain);
    }
    // A loop's mean is exactly its DC; taking it away leaves a perfectly centred wave.
    double sum = 0.0;
    for (const float x : mix) sum += x;
    const float mean = mix.empty() ? 0.0f : static_cast<float>(sum / static_cast<double>(mix.size()));
    // Centring comes before scaling, so an offset does not count towards the measured loudness.
    for (float& x : mix) x -= mean;
    scaleToRms(mix, kMusicRms, kMusicPeak);
    return mix;
}

}  // namespace zenvi::art::synth
