// Note rendering: envelopes, oscillators and the sample loops that multiply them into a buffer.
#include "art/note_render.h"

#include <algorithm>
#include <cmath>

#include "art/synth_math.h"

namespace zenvi::art::synth {

namespace {

constexpr float kTwoPi = 6.28318530717958647692f;

// One note's envelope, sample by sample.
class EnvelopeRun {
public:
    EnvelopeRun(const Envelope& envelope, float gateSeconds, int sampleRate)
        : sustain_(envelope.sustain),
          attack_(samplesOf(envelope.attack, sampleRate)),
          gate_(samplesOf(gateSeconds, sampleRate)),
          release_(samplesOf(envelope.release, sampleRate)),
          decayFactor_(fallFactor(envelope.decay, sampleRate)) {}

    std::int64_t length() const { return gate_ + release_; }

    float next() {
        const std::int64_t n = n_++;
        if (n < gate_) {
            held_ = n < attack_ ? attackLevel(n) : decayLevel();
            return held_;
        }
        const float left = 1.0f - static_cast<float>(n - gate_) / static_cast<float>(release_);
        return held_ * left * left;
    }

private:
    // Smoothstep: starts and arrives with a flat slope.
    float attackLevel(std::int64_t n) const {
        const float u = static_cast<float>(n) / static_cast<float>(attack_);
        return u * u * (3.0f - 2.0f * u);
    }
    float decayLevel() {
        const float level = sustain_ + (1.0f - sustain_) * decaying_;
        decaying_ *= decayFactor_;
        return level;
    }

    float sustain_;
    std::int64_t attack_;
    std::int64_t gate_;
    std::int64_t release_;
    float decayFactor_;
    float decaying_ = 1.0f;
    float held_ = 0.0f;
    std::int64_t n_ = 0;
};

// Which oscillators a note needs. Each kind (and each with or without a pitch bend) gets its own copy
// of the sample loop, so no sample pays for a test or a phase it does not use.
enum class Voicing { Sine, Triangle, SineTwin, TriangleTwin, Modulated, ModulatedTwin, Noise, Hiss };

Voicing voicingOf(const Instrument& instrument) {
    const bool twin = instrument.detuneCents != 0.0f;
    switch (instrument.wave) {
        case Wave::Noise: return Voicing::Noise;
        case Wave::Hiss: return Voicing::Hiss;
        case Wave::Triangle: return twin ? Voicing::TriangleTwin : Voicing::Triangle;
        case Wave::Sine: break;
    }
    if (instrument.fmRatio > 0.0f) return twin ? Voicing::ModulatedTwin : Voicing::Modulated;
    return twin ? Voicing::SineTwin : Voicing::Sine;
}

// One note's oscillators: the main one, a detuned twin and a modulator as the voicing asks.
template <Voicing kVoicing, bool kBends>
class Oscillator {
public:
    static constexpr bool kTwin =
        kVoicing == Voicing::SineTwin || kVoicing == Voicing::TriangleTwin || kVoicing == Voicing::ModulatedTwin;
    static constexpr bool kModulated = kVoicing == Voicing::Modulated || kVoicing == Voicing::ModulatedTwin;
    static constexpr bool kTriangle = kVoicing == Voicing::Triangle || kVoicing == Voicing::TriangleTwin;

    Oscillator(const Instrument& instrument, float frequency, int sampleRate)
        : stepCycles_(frequency / static_cast<float>(sampleRate)),
          twinCycles_(stepCycles_ * centsRatio(instrument.detuneCents)),
          modulatorCycles_(stepCycles_ * instrument.fmRatio),
          step_(fixedStep(stepCycles_)),
          twinStep_(fixedStep(twinCycles_)),
          modulatorStep_(fixedStep(modulatorCycles_)),
          depthCycles_(instrument.fmIndex / kTwoPi),
          keep_(instrument.fmKeep),
          depthFactor_(instrument.fmFall > 0.0f ? fallFactor(instrument.fmFall, sampleRate) : 1.0f),
          pitchDrop_(instrument.pitchDrop),
          dropFactor_(fallFactor(instrument.pitchFall, sampleRate)),
          seed_(instrument.seed) {}

    float next() {
        if constexpr (kVoicing == Voicing::Noise) {
            return noiseAt(count_++, seed_);
        } else if constexpr (kVoicing == Voicing::Hiss) {
            // The difference of neighbours: a first-order high-pass with nothing to carry along.
            const float fresh = noiseAt(count_++, seed_);
            const float value = 0.5f * (fresh - last_);
            last_ = fresh;
            return value;
        } else {
            float value = 0.0f;
            if constexpr (kModulated) {
                value = modulated();
            } else {
                value = wave(phase_);
            }
            if constexpr (kTwin) value = 0.5f * (value + wave(twinPhase_));
            if constexpr (kBends) {
                const float bend = 1.0f + pitchDrop_ * drop_;
                drop_ *= dropFactor_;
                advance(fixedStep(stepCycles_ * bend), fixedStep(twinCycles_ * bend),
                        fixedStep(modulatorCycles_ * bend));
            } else {
                advance(step_, twinStep_, modulatorStep_);
            }
            return value;
        }
    }

private:
    static float wave(FixedPhase phase) { return kTriangle ? triangleAt(phase) : sineAt(phase); }

    // Phase modulation: the carrier's phase pushed by the modulator, as deep as the fading depth says.
    float modulated() {
        const float depth = depthCycles_ * (keep_ + (1.0f - keep_) * depth_);
        depth_ *= depthFactor_;
        return sineAt(phase_ + fixedOffset(depth * sineAt(modulatorPhase_)));
    }

    void advance(FixedPhase step, FixedPhase twinStep, FixedPhase modulatorStep) {
        phase_ += step;
        if constexpr (kTwin) twinPhase_ += twinStep;
        if constexpr (kModulated) modulatorPhase_ += modulatorStep;
    }

    float stepCycles_;
    float twinCycles_;
    float modulatorCycles_;
    FixedPhase step_;
    FixedPhase twinStep_;
    FixedPhase modulatorStep_;
    float depthCycles_;  // the modulation depth in cycles rather than radians
    float keep_;
    float depthFactor_;
    float pitchDrop_;
    float dropFactor_;
    std::uint32_t seed_;
    FixedPhase phase_ = 0;
    FixedPhase twinPhase_ = 0;
    FixedPhase modulatorPhase_ = 0;
    float depth_ = 1.0f;
    float drop_ = 1.0f;
    float last_ = 0.0f;  // the previous noise value, for hiss
    std::uint32_t count_ = 0;
};

// One note to add into a buffer from the given index on.
struct NoteJob {
    std::vector<float>& samples;
    bool loops;
    std::int64_t index;
    const Instrument& instrument;
    const Note& note;
    int sampleRate;
};

// Adds the note in runs that end at the buffer's end, where a looping buffer goes on at its start and
// any other stops. A note starting before a plain buffer is left out.
template <Voicing kVoicing, bool kBends>
void renderVoiced(const NoteJob& job) {
    EnvelopeRun envelope(job.instrument.envelope, job.note.length, job.sampleRate);
    Oscillator<kVoicing, kBends> oscillator(job.instrument, job.note.frequency, job.sampleRate);
    const auto size = static_cast<std::int64_t>(job.samples.size());
    const float velocity = job.note.velocity;
    std::int64_t index = job.index;
    for (std::int64_t left = envelope.length(); left > 0 && index >= 0 && index < size;) {
        const std::int64_t run = std::min(left, size - index);
        float* const out = job.samples.data() + index;
        for (std::int64_t n = 0; n < run; ++n) out[n] += velocity * envelope.next() * oscillator.next();
        left -= run;
        index += run;
        if (index == size && job.loops) index = 0;
    }
}

template <Voicing kVoicing>
void renderVoiced(const NoteJob& job) {
    if (job.instrument.pitchDrop != 0.0f) {
        renderVoiced<kVoicing, true>(job);
    } else {
        renderVoiced<kVoicing, false>(job);
    }
}

}  // namespace

std::int64_t samplesOf(float seconds, int sampleRate) {
    return std::max<std::int64_t>(1, std::lround(seconds * static_cast<float>(sampleRate)));
}

void renderNote(std::vector<float>& samples, bool loops, std::int64_t index, const Instrument& instrument,
                const Note& note, int sampleRate) {
    const NoteJob job{samples, loops, index, instrument, note, sampleRate};
    switch (voicingOf(instrument)) {
        case Voicing::Sine: return renderVoiced<Voicing::Sine>(job);
        case Voicing::Triangle: return renderVoiced<Voicing::Triangle>(job);
        case Voicing::SineTwin: return renderVoiced<Voicing::SineTwin>(job);
        case Voicing::TriangleTwin: return renderVoiced<Voicing::TriangleTwin>(job);
        case Voicing::Modulated: return renderVoiced<Voicing::Modulated>(job);
        case Voicing::ModulatedTwin: return renderVoiced<Voicing::ModulatedTwin>(job);
        case Voicing::Noise: return renderVoiced<Voicing::Noise>(job);
        case Voicing::Hiss: return renderVoiced<Voicing::Hiss>(job);
    }
}

}  // namespace zenvi::art::synth
