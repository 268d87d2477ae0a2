// The music loops as written: chords, lines and the instruments and levels of their parts.
#include "art/music_loops.h"

#include "art/arrangement.h"
#include "art/instruments.h"

namespace zenvi::art::synth {

namespace {

// The bass: a round sine with a little of its own overtones at the pluck, so it still speaks on small
// speakers that cannot play its fundamental.
Instrument roundBass() {
    Instrument instrument = pureTone({0.03f, 0.6f, 0.6f, 0.35f});
    // Setting a ratio turns the plain sine into a modulated one. Its depth starts at 0.8 and
    // settles near 0.32, so a held note keeps some overtones.
    instrument.fmRatio = 1.0f;
    instrument.fmIndex = 0.8f;
    instrument.fmFall = 0.15f;
    instrument.fmKeep = 0.4f;
    return instrument;
}

// A soft mallet: a short decaying tone with a little brightness at the strike.
Instrument mallet(float ratio, float depth, const Envelope& envelope) {
    // Only the depth survives from the piano; everything else it sets is replaced below. With
    // fmKeep at 0 the tone fades to a plain sine after the strike.
    Instrument instrument = electricPiano(depth);
    instrument.envelope = envelope;
    instrument.fmRatio = ratio;
    instrument.fmFall = 0.08f;
    instrument.fmKeep = 0.0f;
    return instrument;
}

// Root on the first beat and, if given, the fifth later in the bar.
std::vector<Note> bassLine(const Tempo& tempo, const std::vector<int>& roots, float beatsPerBar, float rootBeats,
                           float fifthBeat, float velocity) {
    std::vector<Note> notes;
    // Each root fills one bar, so the list needs as many roots as the loop has bars.
    for (std::size_t bar = 0; bar < roots.size(); ++bar) {
        const float start = beatsPerBar * static_cast<float>(bar);
        notes.push_back(tempo.note(start, rootBeats, roots[bar], velocity));
        if (fifthBeat > 0.0f) {
            // The fifth, seven semitones up, stops 0.2 beats before the next bar: in a 4-beat bar
            // with fifthBeat 3 it lasts 0.8 beats. Keep fifthBeat below beatsPerBar - 0.2, or no
            // length is left.
            notes.push_back(tempo.note(start + fifthBeat, beatsPerBar - fifthBeat - 0.2f, roots[bar] + 7, velocity * 0.7f));
        }
    }
    return notes;
}

}  // namespace

std::vector<float> makeMenuMusic() {
    const Tempo tempo{60.0f / 64.0f};
    const std::vector<Chord> chords{{53, 57, 60, 64}, {50, 53, 57, 60}, {46, 50, 53, 57}, {48, 55, 62, 64}};
    // Each entry is start beat, length in beats and MIDI key. Starts count from the beginning of
    // the loop, not of the bar, so the third bar begins at 8.
    const std::vector<Written> tune{{0, 1.5f, 72},  {1.5f, 0.5f, 69}, {2, 1, 72},   {3, 1, 77},  // Fmaj7
                                    {4, 1.5f, 76},  {5.5f, 0.5f, 74}, {6, 2, 72},                // Dm7
                                    {8, 1.5f, 74},  {9.5f, 0.5f, 77}, {10, 1, 81},  {11, 1, 79}, // Bbmaj7
                                    {12, 2, 76},    {14, 1, 74},      {15, 1, 72}};              // Cadd9
    std::vector<Part> parts;
    parts.push_back({softPad({0.8f, 1.0f, 0.8f, 1.4f}, 6.0f), heldChords(tempo, chords, 4, 0, 0.3f), 1.0f, 900.0f});
    parts.push_back({roundBass(), bassLine(tempo, {41, 38, 46, 36}, 4, 2.5f, 3.0f, 0.8f), 0.4f, 600.0f});
    // The three-quarter beat becomes seconds here, 0.75 × 0.9375 = 0.703, and so follows the
    // tempo.
    parts.push_back({electricPiano(1.1f), line(tempo, tune, 0.55f), 0.8f, 3000.0f, 0.75f * tempo.secondsPerBeat, 0.25f});
    // The music box answers between the beats, an octave above the pad.
    std::vector<Note> box;
    for (Note note : brokenChords(tempo, chords, 4, 1, {0, 2, 1, 3}, 12, 0.22f, 0.8f)) {
        // Half a beat is 0.469 s. The last note moves from beat 15 to 15.5, still inside the
        // 16-beat loop; renderNote adds nothing for a note that begins at or past the buffer's
        // end.
        note.start += 0.5f * tempo.secondsPerBeat;
        box.push_back(note);
    }
    parts.push_back({mallet(3.0f, 0.5f, {0.004f, 0.35f, 0.0f, 0.3f}), box, 0.7f, 4000.0f});
    // Four chords of four beats make 16 beats, 15 s or 480000 samples. Change the number of bars
    // and this length together, or the loop no longer returns on the first chord's beat.
    return renderLoop(kMusicRate, 16.0f * tempo.secondsPerBeat, parts);
}

std::vector<float> makePuzzleMusic() {
    const Tempo tempo{60.0f / 100.0f};
    const std::vector<Chord> chords{{48, 52, 55, 59}, {45, 52, 55, 60}, {53, 57, 60, 64}, {50, 55, 59, 64},
                                    {48, 52, 55, 59}, {52, 55, 59, 62}, {53, 57, 60, 64}, {50, 55, 60, 62}};
    const std::vector<Written> tune{{0, 1.5f, 76},  {1.5f, 0.5f, 74}, {2, 2, 72},                // Cmaj7
                                    {4, 3, 76},     {7, 1, 79},                                  // Am7
                                    {8, 1.5f, 81},  {9.5f, 0.5f, 79}, {10, 2, 77},               // Fmaj7
                                    {12, 4, 74},                                                 // G6
                                    {16, 1.5f, 76}, {17.5f, 0.5f, 74}, {18, 2, 72},              // Cmaj7
                                    {20, 3, 71},    {23, 1, 67},                                 // Em7
                                    {24, 1.5f, 69}, {25.5f, 0.5f, 72}, {26, 2, 77},              // Fmaj7
                                    {28, 2, 74},    {30, 2, 71}};                                // Gsus4
    // The pad's pair of triangles serves as a flute once the attack is short, 0.06 s against the
    // pad's 1 s, and the detune slight.
    Instrument flute = softPad({0.06f, 0.5f, 0.7f, 0.35f}, 3.0f);
    std::vector<Part> parts;
    parts.push_back({softPad({1.0f, 1.2f, 0.8f, 1.5f}, 5.0f), heldChords(tempo, chords, 4, 0, 0.22f), 1.0f, 800.0f});
    // The roots are listed apart from the chords because a chord's lowest key need not be its
    // root: the fourth bar is stacked up from 50 while the bass plays 43.
    parts.push_back({roundBass(), bassLine(tempo, {36, 45, 41, 43, 36, 40, 41, 43}, 4, 1.5f, 2.0f, 0.7f), 0.4f, 600.0f});
    // Eight steps of half a beat fill the 4-beat bar; a pattern of another length needs another
    // step.
    parts.push_back({mallet(1.0f, 0.6f, {0.004f, 0.22f, 0.0f, 0.15f}),
                     brokenChords(tempo, chords, 4, 0.5f, {0, 1, 2, 3, 2, 3, 1, 2}, 12, 0.32f, 0.75f), 0.8f, 2200.0f});
    parts.push_back({flute, line(tempo, tune, 0.4f), 0.7f, 1800.0f});
    return renderLoop(kMusicRate, 32.0f * tempo.secondsPerBeat, parts);
}

std::vector<float> makeShowcaseMusic() {
    const Tempo tempo{1.0f};
    const std::vector<Chord> chords{{51, 55, 58, 62, 65}, {48, 51, 55, 58, 62}, {44, 48, 51, 55, 58}, {46, 50, 53, 58, 60}};
    // A second, thinner layer of chords, bar for bar with the first. Each starts above the top key
    // of its partner, as 67 over 65 in the first bar.
    const std::vector<Chord> airs{{67, 70, 74}, {63, 67, 70}, {60, 63, 67}, {62, 65, 70}};
    const std::vector<Written> tune{{0, 1.5f, 82},  {1.5f, 0.5f, 79}, {2, 1, 77},   {3, 1, 79},  // Ebmaj9
                                    {4, 2, 87},     {6, 1, 86},       {7, 1, 82},                // Cm9
                                    {8, 1.5f, 84},  {9.5f, 0.5f, 82}, {10, 2, 79},               // Abmaj9
                                    {12, 1, 77},    {13, 1, 79},      {14, 2, 77}};              // Bbadd9
    Instrument celesta = bell(4.0f, 1.2f, 0.9f);
    // Replaces the bell's 0.12 s release with 0.8 s so that short notes ring on. The modulation
    // still fades by the ring given above, 0.9 × 0.35 = 0.315 s.
    celesta.envelope = {0.003f, 0.9f, 0.0f, 0.8f};
    std::vector<Part> parts;
    parts.push_back({softPad({1.2f, 1.5f, 0.8f, 2.2f}, 9.0f), heldChords(tempo, chords, 4, 0, 0.2f), 1.0f, 1100.0f});
    // The negative detune puts this pad's twin below the note, while the first pad's lies above
    // it.
    parts.push_back({softPad({1.8f, 1.5f, 0.8f, 2.2f}, -7.0f), heldChords(tempo, airs, 4, 0, 0.12f), 0.8f, 2500.0f});
    parts.push_back({roundBass(), bassLine(tempo, {39, 36, 44, 46}, 4, 3.0f, 3.0f, 0.75f), 0.4f, 600.0f});
    // Twelve steps of a third of a beat make the triplets and fill the 4-beat bar.
    parts.push_back({mallet(2.0f, 0.7f, {0.005f, 0.4f, 0.0f, 0.35f}),
                     brokenChords(tempo, chords, 4, 1.0f / 3.0f, {0, 1, 2, 3, 4, 3, 2, 1, 2, 3, 4, 5}, 12, 0.18f, 0.8f),
                     0.7f, 3500.0f, 0.5f, 0.3f});
    // This 0.75 is in seconds and equals three quarters of a beat only because a beat lasts
    // exactly 1 s here.
    parts.push_back({celesta, line(tempo, tune, 0.45f), 0.7f, 5000.0f, 0.75f, 0.35f});
    return renderLoop(kMusicRate, 16.0f * tempo.secondsPerBeat, parts);
}

}  // namespace zenvi::art::synth
