// Opening the sound device in the background and handing the voices over once it is there.
#include "platform/deferred_audio.h"

#include <chrono>
#include <utility>

namespace zenvi::platform {

namespace {

// Accepts sound calls before a device exists and forwards them once one does. The opener runs on
// the worker or in openNow and leaves its result under the mutex; the voice and volume calls first
// run adopt, which moves that result into output_ and replays the queue. Callers keep the ids from
// lastVoice_, which started_ maps to the output's own. The steady clock times the silent fallback,
// so changes to the system time don't disturb it.
double realSeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

}  // namespace

DeferredAudioOutput::DeferredAudioOutput(Opener opener) {
    worker_ = std::thread([this, opener = std::move(opener)] {
        std::unique_ptr<AudioOutput> output = opener ? opener() : nullptr;
        // Locked only after the opener has returned, so adopt on the game thread never waits for a
        // slow device.
        const std::lock_guard lock(mutex_);
        opened_ = std::move(output);
        openerDone_ = true;
    });
}

DeferredAudioOutput::DeferredAudioOutput(Opener opener, WhenAsked) : askedOpener_(std::move(opener)) {}

void DeferredAudioOutput::openNow() {
    // Does nothing while a worker is still to be joined, or once an output has been adopted.
    if (output_ || worker_.joinable()) return;
    std::unique_ptr<AudioOutput> output = askedOpener_ ? std::exchange(askedOpener_, {})() : nullptr;
    {
        const std::lock_guard lock(mutex_);
        opened_ = std::move(output);
        openerDone_ = true;
    }
    adopt();
}

DeferredAudioOutput::~DeferredAudioOutput() {
    // Destroying a joinable std::thread ends the program, and the worker still writes to this
    // object's members.
    if (worker_.joinable()) worker_.join();
}

void DeferredAudioOutput::waitUntilOpen() {
    if (worker_.joinable()) worker_.join();
    adopt();
}

void DeferredAudioOutput::adopt() const {
    if (output_) return;
    {
        const std::lock_guard lock(mutex_);
        if (!openerDone_) return;
        if (opened_) output_ = std::move(opened_);
        else output_ = std::make_unique<SilentAudioOutput>(realSeconds);
    }
    // Set before the queued voices start, so none is heard at the wrong level. The map then starts
    // them in the order they were asked for.
    output_->setMasterVolume(masterVolume_);
    for (auto& [voice, w] : waiting_) started_[voice] = output_->startVoice(std::move(w.clip), w.volume, w.loop);
    waiting_.clear();
}

VoiceId DeferredAudioOutput::startVoice(std::shared_ptr<const AudioClip> clip, float volume, bool loop) {
    adopt();
    const VoiceId voice = ++lastVoice_;
    if (output_) {
        started_[voice] = output_->startVoice(std::move(clip), volume, loop);
    } else {
        waiting_[voice] = {std::move(clip), volume, loop};
    }
    return voice;
}

void DeferredAudioOutput::setVoiceVolume(VoiceId voice, float volume) {
    adopt();
    if (auto it = waiting_.find(voice); it != waiting_.end()) it->second.volume = volume;
    if (auto it = started_.find(voice); it != started_.end()) output_->setVoiceVolume(it->second, volume);
}

void DeferredAudioOutput::stopVoice(VoiceId voice) {
    adopt();
    waiting_.erase(voice);
    if (auto it = started_.find(voice); it != started_.end()) {
        output_->stopVoice(it->second);
        started_.erase(it);
    }
}

bool DeferredAudioOutput::isVoicePlaying(VoiceId voice) const {
    adopt();
    // A queued voice counts as playing, so a caller doesn't take it for finished before it was
    // ever heard.
    if (waiting_.contains(voice)) return true;
    const auto it = started_.find(voice);
    if (it == started_.end()) return false;
    if (output_->isVoicePlaying(it->second)) return true;
    started_.erase(it);  // ended: forget it, so the map stays small
    return false;
}

void DeferredAudioOutput::setMasterVolume(float volume) {
    adopt();
    // Kept even without an output, for adopt to apply later.
    masterVolume_ = volume;
    if (output_) output_->setMasterVolume(volume);
}

}  // namespace zenvi::platform
