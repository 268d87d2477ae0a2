// The audio model.
#include "platform/audio.h"

#include <algorithm>

namespace zenvi::platform {

Audio::Audio(std::unique_ptr<AudioOutput> output) : output_(std::move(output)) {
    if (!output_) output_ = std::make_unique<AudioOutput>();
}

void Audio::setGlobalVolume(float volume) { globalVolume_ = std::clamp(volume, 0.0f, 1.0f); }

}  // namespace zenvi::platform
