// The synthesiser's tracks: notes laid in with wrap-around, filters, echoes and level fitting.
#include "art/synth.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "art/note_render.h"

namespace zenvi::art::synth {

namespace {

constexpr float kTwoPi = 6.28318530717958647692f;
constexpr float kTiny = 1.0e-30f;  // far below hearing (-600 dB), far above the denormal range

float onePoleFactor(float cutoffHz, int sampleRate) {
    const float w = kTwoPi * cutoffHz / static_cast<float>(sampleRate);
    return w / (1.0f + w);
}

// Low-passes in place. A looping buffer starts from the state its own end leaves: the filter forgets
// in about 1/factor samples, so running over the last forty times that is as good as a whole round.
void smooth(std::vector<float>& samples, float factor, bool loops) {
    float state = 0.0f;
    if (loops && factor > 0.0f) {
        const auto warmUp = std::min(samples.size(), static_cast<std::size_t>(40.0f / factor));
        for (std::size_t i = samples.size() - warmUp; i < samples.size(); ++i) {
            state = (1.0f - factor) * state + factor * samples[i];
        }
    }
    const float keep = 1.0f - factor;
    for (float& x : samples) {
        if (state == 0.0f && x == 0.0f) continue;  // silence stays silence
        state = keep * state + factor * x;
        // A tail fading in silence would sink into denormal numbers, which cost a hundred times more.
        if (std::fabs(state) < kTiny) state = 0.0f;
        x = state;
    }
}

}  // namespace

Track::Track(int sampleRate, float seconds, bool loops)
    : sampleRate_(sampleRate), loops_(loops), samples_(static_cast<std::size_t>(samplesOf(seconds, sampleRate))) {}

void Track::play(const Instrument& instrument, const Note& note) {
    const auto size = static_cast<std::int64_t>(samples_.size());
    std::int64_t index = std::lround(note.start * static_cast<float>(sampleRate_));
    if (loops_) index = (index % size + size) % size;
    renderNote(samples_, loops_, index, instrument, note, sampleRate_);
}

void Track::lowPass(float cutoffHz) { smooth(samples_, onePoleFactor(cutoffHz, sampleRate_), loops_); }

void Track::highPass(float cutoffHz) {
    std::vector<float> low = samples_;
    smooth(low, onePoleFactor(cutoffHz, sampleRate_), loops_);
    for (std::size_t i = 0; i < samples_.size(); ++i) samples_[i] -= low[i];
}

void Track::echo(float delaySeconds, float feedback) {
    const std::size_t size = samples_.size();
    const auto delay = static_cast<std::size_t>(samplesOf(delaySeconds, sampleRate_));
    if (delay >= size) return;
    const std::vector<float> dry = samples_;
    // A looping track goes round twice: the first round only fills in the echoes that cross the seam.
    const int rounds = loops_ ? 2 : 1;
    for (int round = 0; round < rounds; ++round) {
        for (std::size_t n = 0; n < size; ++n) {
            if (n < delay && !loops_) continue;
            const std::size_t from = n >= delay ? n - delay : n + size - delay;
            samples_[n] = dry[n] + feedback * samples_[from];
        }
    }
}

void Track::addInto(std::vector<float>& mix, float gain) const {
    const std::size_t count = std::min(mix.size(), samples_.size());
    for (std::size_t i = 0; i < count; ++i) mix[i] += gain * samples_[i];
}

float soundingTime(const Instrument& instrument, const Note& note) {
    return note.start + note.length + instrument.envelope.release;
}

float peakOf(const std::vector<float>& samples) {
    float peak = 0.0f;
    for (const float x : samples) peak = std::max(peak, std::fabs(x));
    return peak;
}

float rmsOf(const std::vector<float>& samples) {
    if (samples.empty()) return 0.0f;
    double sum = 0.0;
    for (const float x : samples) sum += static_cast<double>(x) * x;
    return static_cast<float>(std::sqrt(sum / static_cast<double>(samples.size())));
}

void scaleToPeak(std::vector<float>& samples, float peak) {
    const float current = peakOf(samples);
    if (current <= 0.0f) return;
    const float gain = peak / current;
    for (float& x : samples) x *= gain;
}

void scaleToRms(std::vector<float>& samples, float rms, float maxPeak) {
    const float current = rmsOf(samples);
    if (current <= 0.0f) return;
    const float gain = std::min(rms / current, maxPeak / peakOf(samples));
    for (float& x : samples) x *= gain;
}

std::shared_ptr<const platform::AudioClip> makeClip(std::string name, int sampleRate, std::vector<float> samples) {
    auto clip = std::make_shared<platform::AudioClip>();
    clip->name = std::move(name);
    clip->sampleRate = sampleRate;
    clip->samples = platform::toClipSamples(samples);  // the one place a finished sound leaves floats
    return clip;
}

}  // namespace zenvi::art::synth
