// A small synthesiser: instruments, notes played into tracks, one-pole filters and level fitting.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/audio.h"

namespace zenvi::art::synth {

// Attack, decay and release in seconds; sustain as a fraction of the peak. The attack starts at zero
// and the release ends at zero with a flat slope, so no note clicks however it is cut.
struct Envelope {
    float attack = 0.01f;
    float decay = 0.2f;  // time to fall about two thirds of the way to the sustain level
    float sustain = 0.7f;
    float release = 0.2f;
};

// Noise is white; hiss is white noise with its lows thinned out (rising 6 dB per octave), for
// cymbals and rustles without the cost of a filter.
enum class Wave { Sine, Triangle, Noise, Hiss };

// How a voice sounds. Frequency modulation applies to the sine wave only.
struct Instrument {
    Wave wave = Wave::Sine;
    Envelope envelope;
    float fmRatio = 0.0f;      // modulator frequency over the note's; 0 for none
    float fmIndex = 0.0f;      // modulation depth (radians, up to about 3) at the note's start
    float fmFall = 0.0f;       // seconds for the depth to fall about two thirds of the way to fmKeep; 0 holds it
    float fmKeep = 0.0f;       // the fraction of the depth that stays
    float detuneCents = 0.0f;  // a second oscillator this far above, for width; 0 for none
    float pitchDrop = 0.0f;    // starts this fraction sharp and falls back to the note (knocks, drums)
    float pitchFall = 0.0f;    // seconds of that fall
    std::uint32_t seed = 1;    // which noise
};

// Times in seconds; length is how long the key is held, the release comes after it.
struct Note {
    float start = 0.0f;
    float length = 0.1f;
    float frequency = 440.0f;
    float velocity = 1.0f;
};

// One part of a sound being made: notes are added into its buffer, then it can be filtered. A looping
// track lays what runs past its end over its start and filters as a circle, so its end flows into its
// start without a seam.
class Track {
public:
    Track(int sampleRate, float seconds, bool loops);

    void play(const Instrument& instrument, const Note& note);
    // One pole each, 6 dB per octave; call twice for a steeper slope.
    void lowPass(float cutoffHz);
    void highPass(float cutoffHz);
    // Repeats everything every delay seconds, each repeat feedback times the one before (below 1).
    void echo(float delaySeconds, float feedback);
    // Adds gain times this track into a buffer of at least the same length.
    void addInto(std::vector<float>& mix, float gain) const;

    const std::vector<float>& samples() const { return samples_; }
    int sampleRate() const { return sampleRate_; }

private:
    int sampleRate_;
    bool loops_;
    std::vector<float> samples_;
};

// The time a note sounds, release included.
float soundingTime(const Instrument& instrument, const Note& note);

float peakOf(const std::vector<float>& samples);
float rmsOf(const std::vector<float>& samples);
// Scales so the loudest sample has this magnitude (nothing happens to silence).
void scaleToPeak(std::vector<float>& samples, float peak);
// Scales to the RMS level, or less if a sample would then pass maxPeak.
void scaleToRms(std::vector<float>& samples, float rms, float maxPeak);

// The finished sound as a clip, its samples turned into the clip's 16-bit steps.
std::shared_ptr<const platform::AudioClip> makeClip(std::string name, int sampleRate, std::vector<float> samples);

}  // namespace zenvi::art::synth
