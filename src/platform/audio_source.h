// Audio source: a component that plays one clip through the engine's audio output.
#pragma once

#include <memory>
#include <string_view>

#include "platform/audio.h"
#include "platform/component.h"

namespace zenvi::platform {

// Plays its clip as one voice of the output. A sound object is an object with a source that plays on
// enable: showing the object plays its sound. Disabling the source or hiding or destroying its object
// stops the voice.
class AudioSource final : public ComponentOf<AudioSource> {
public:
    static constexpr std::string_view kClassName = "AudioSource";
    using ComponentOf::ComponentOf;
    // A copy is silent until it is played itself.
    AudioSource(const AudioSource& other);
    AudioSource& operator=(const AudioSource&) = delete;

    std::shared_ptr<const AudioClip> clip;
    // Read when the voice starts; changing it while playing takes effect at the next play.
    bool loop = false;
    // Plays from the beginning whenever the source becomes active and enabled.
    bool playOnEnable = true;

    float volume() const { return volume_; }
    // Held within 0..1; a playing voice follows at once.
    void setVolume(float volume);

    // Plays the clip from its beginning, cutting off what this source was playing.
    void play();
    void stop();
    bool isPlaying() const;

    void visitFields(FieldVisitor& v) override;

protected:
    void onEnable() override;
    void onDisable() override;
    void onDestroy() override;

private:
    AudioOutput& output() const;

    float volume_ = 1.0f;
    VoiceId voice_ = 0;
};

}  // namespace zenvi::platform
