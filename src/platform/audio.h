// The audio model: clips, the backend's output and the global volume.
#pragma once

#include <memory>

namespace zenvi::platform {

// What a backend mixes: voices started, stopped and turned up or down.
class AudioOutput {
public:
    virtual ~AudioOutput() = default;
};

class Audio {
public:
    explicit Audio(std::unique_ptr<AudioOutput> output);
    float globalVolume() const { return globalVolume_; }
    void setGlobalVolume(float volume);

private:
    std::unique_ptr<AudioOutput> output_;
    float globalVolume_ = 1.0f;
};

}  // namespace zenvi::platform
