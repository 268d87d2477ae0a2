// The software mixer: voice bookkeeping for the game thread, resampling and summing for the audio thread.
#include "platform/mixer.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zenvi::platform {

namespace {

constexpr int kFallbackRate = 44100;
constexpr float kLimiterKnee = 0.8f;
constexpr std::uint64_t kOne = std::uint64_t{1} << 32;  // one frame in the voices' fixed point
constexpr float kFractionScale = 1.0f / 4294967296.0f;
// A silent clip longer than an hour is surely a mistake; holding it to that keeps the fixed-point
// position in range at any device rate.
constexpr float kLongestSilentSeconds = 3600.0f;

float moveToward(float value, float target, float step) {
    if (value < target) return std::min(target, value + step);
    return std::max(target, value - step);
}

// Frames of the clip and the rate they are meant for; a clip without samples lasts its declared length
// at the device's rate.
struct ClipTiming {
    std::uint64_t frames = 0;
    std::uint64_t rate = 0;
};

ClipTiming timingOf(const AudioClip& clip, int deviceRate) {
    if (!clip.samples.empty()) {
        if (clip.sampleRate <= 0) return {};
        return {clip.samples.size(), static_cast<std::uint64_t>(clip.sampleRate)};
    }
    const float seconds = clip.declaredLength;
    if (!(seconds > 0.0f)) return {0, static_cast<std::uint64_t>(deviceRate)};
    const double held = std::min(seconds, kLongestSilentSeconds);
    return {static_cast<std::uint64_t>(std::llround(held * deviceRate)), static_cast<std::uint64_t>(deviceRate)};
}

// Where a voice is in its clip, for one mix() call.
struct PlayHead {
    const ClipSample* samples;
    std::size_t count;
    std::uint64_t position;
    std::uint64_t step;
    std::uint64_t end;
    bool loop;

    float sample() const {
        if (count == 0) return 0.0f;
        const auto index = static_cast<std::size_t>(position >> 32);
        if (index >= count) return 0.0f;
        const float fraction = static_cast<float>(position & (kOne - 1)) * kFractionScale;
        // Between the last sample and the next one: the start again when looping, silence otherwise.
        const ClipSample nextSample = index + 1 < count ? samples[index + 1] : (loop ? samples[0] : ClipSample{0});
        const float next = fromClipSample(nextSample);
        const float here = fromClipSample(samples[index]);
        return here + (next - here) * fraction;
    }

    // Moves one device frame on; false once a voice that does not loop has passed its clip's end.
    bool advance() {
        if (end == 0) return loop;  // an empty loop plays silence until stopped
        position += step;
        if (position < end) return true;
        if (!loop) return false;
        position %= end;
        return true;
    }
};

}  // namespace

float softLimit(float sample) {
    if (std::isnan(sample)) return 0.0f;  // a broken clip must not poison the whole output
    const float magnitude = std::fabs(sample);
    if (magnitude <= kLimiterKnee) return sample;
    // Past the knee the excess x is squeezed to x / (1 + x): the slope stays continuous, and full scale
    // is approached but never passed (an infinite sample lands on it exactly).
    const float room = 1.0f - kLimiterKnee;
    const float over = std::min((magnitude - kLimiterKnee) / room, 1.0e30f);
    const float bent = kLimiterKnee + room * (over / (1.0f + over));
    return sample < 0.0f ? -bent : bent;
}

Mixer::Mixer(int deviceRate)
    : deviceRate_(deviceRate > 0 ? deviceRate : kFallbackRate),
      rampStep_(1.0f / (kRampSeconds * static_cast<float>(deviceRate_))) {}

VoiceId Mixer::startVoice(std::shared_ptr<const AudioClip> clip, float volume, bool loop) {
    const std::lock_guard lock(mutex_);
    const VoiceId id = ++lastVoice_;
    if (!clip) return id;  // a voice that has already ended
    const ClipTiming timing = timingOf(*clip, deviceRate_);
    if (timing.frames == 0 && !loop) return id;
    Voice voice;
    voice.id = id;
    voice.clip = std::move(clip);
    voice.step = (timing.rate << 32) / static_cast<std::uint64_t>(deviceRate_);
    voice.end = timing.frames << 32;
    voice.target = clampVolume(volume);
    voice.loop = loop;
    voices_.push_back(std::move(voice));
    return id;
}

void Mixer::setVoiceVolume(VoiceId id, float volume) {
    const std::lock_guard lock(mutex_);
    Voice* voice = find(id);
    if (voice && !voice->stopping) voice->target = clampVolume(volume);
}

void Mixer::stopVoice(VoiceId id) {
    const std::lock_guard lock(mutex_);
    Voice* voice = find(id);
    if (!voice) return;
    voice->stopping = true;
    voice->target = 0.0f;
}

bool Mixer::isVoicePlaying(VoiceId id) const {
    const std::lock_guard lock(mutex_);
    const Voice* voice = find(id);
    return voice && !voice->stopping;
}

void Mixer::setMasterVolume(float volume) {
    const std::lock_guard lock(mutex_);
    masterTarget_ = clampVolume(volume);
}

std::size_t Mixer::voiceCount() const {
    const std::lock_guard lock(mutex_);
    return voices_.size();
}

const Mixer::Voice* Mixer::find(VoiceId id) const {
    const auto found = std::find_if(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; });
    return found == voices_.end() ? nullptr : &*found;
}

Mixer::Voice* Mixer::find(VoiceId id) {
    const auto found = std::find_if(voices_.begin(), voices_.end(), [id](const Voice& v) { return v.id == id; });
    return found == voices_.end() ? nullptr : &*found;
}

void Mixer::mix(float* interleavedStereo, int frames) {
    if (!interleavedStereo || frames <= 0) return;
    const std::lock_guard lock(mutex_);
    const auto count = static_cast<std::size_t>(frames);
    if (mixBuffer_.size() < count) mixBuffer_.resize(count);
    std::fill_n(mixBuffer_.begin(), count, 0.0f);
    std::erase_if(voices_, [&](Voice& voice) { return !mixVoice(voice, count); });
    for (std::size_t frame = 0; frame < count; ++frame) {
        masterGain_ = moveToward(masterGain_, masterTarget_, rampStep_);
        const float sample = softLimit(mixBuffer_[frame] * masterGain_);
        interleavedStereo[2 * frame] = sample;
        interleavedStereo[2 * frame + 1] = sample;
    }
}

// Adds the voice into the mix buffer; false when it has finished (ended or faded out after a stop).
// Works on local copies, which the compiler keeps in registers: stores into the buffer could
// otherwise alias the voice's own fields and force a reload on every frame.
bool Mixer::mixVoice(Voice& voice, std::size_t frames) {
    PlayHead head{voice.clip->samples.data(), voice.clip->samples.size(), voice.position, voice.step, voice.end, voice.loop};
    float gain = voice.gain;
    const float target = voice.target;
    const bool stopping = voice.stopping;
    float* const out = mixBuffer_.data();
    bool playing = true;
    for (std::size_t frame = 0; frame < frames; ++frame) {
        gain = moveToward(gain, target, rampStep_);
        if (stopping && gain <= 0.0f) {
            playing = false;
            break;
        }
        out[frame] += head.sample() * gain;
        if (!head.advance()) {
            playing = false;
            break;
        }
    }
    voice.gain = gain;
    voice.position = head.position;
    return playing;
}

}  // namespace zenvi::platform
