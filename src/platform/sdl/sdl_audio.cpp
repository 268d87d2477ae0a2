// SDL2 audio: opening a device whose callback runs the software mixer.
#include "platform/sdl/sdl_audio.h"

#include <SDL.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <utility>

#include "platform/mixer.h"
#include "platform/sdl/sdl_subsystems.h"

namespace zenvi::platform::sdl {

namespace {

constexpr int kDeviceRate = 44100;
constexpr Uint16 kBlockFrames = 1024;  // about 23 ms: short enough for taps to feel immediate

// Runs on SDL's audio thread.
void fillBlock(void* userdata, Uint8* stream, int bytes) {
    const int frames = bytes / static_cast<int>(2 * sizeof(float));
    static_cast<Mixer*>(userdata)->mix(reinterpret_cast<float*>(stream), frames);
}

// The output handed to the engine: forwards to the mixer and owns the device that pulls from it.
class SdlAudioOutput final : public AudioOutput {
public:
    explicit SdlAudioOutput(std::unique_ptr<Mixer> mixer) : mixer_(std::move(mixer)) {}
    ~SdlAudioOutput() override {
        // Closing waits for a running callback, so the mixer outlives every call into it.
        if (device_ != 0) SDL_CloseAudioDevice(device_);
        if (holdsSubsystem_) stopSubsystems(SDL_INIT_AUDIO);
    }
    SdlAudioOutput(const SdlAudioOutput&) = delete;
    SdlAudioOutput& operator=(const SdlAudioOutput&) = delete;

    // Opens the driver SDL chooses now and starts pulling. A failed attempt leaves nothing to undo.
    bool open(std::string& error) {
        if (!startSubsystems(SDL_INIT_AUDIO)) {
            error = SDL_GetError();
            return false;
        }
        holdsSubsystem_ = true;
        SDL_AudioSpec wanted{};
        wanted.freq = kDeviceRate;
        wanted.format = AUDIO_F32SYS;
        wanted.channels = 2;
        wanted.samples = kBlockFrames;
        wanted.callback = fillBlock;
        wanted.userdata = mixer_.get();
        // No changes allowed: SDL converts to whatever the hardware wants, so the mixer's rate holds.
        device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
        if (device_ == 0) {
            error = SDL_GetError();
            return false;
        }
        SDL_PauseAudioDevice(device_, 0);
        return true;
    }

    VoiceId startVoice(std::shared_ptr<const AudioClip> clip, float volume, bool loop) override {
        return mixer_->startVoice(std::move(clip), volume, loop);
    }
    void setVoiceVolume(VoiceId voice, float volume) override { mixer_->setVoiceVolume(voice, volume); }
    void stopVoice(VoiceId voice) override { mixer_->stopVoice(voice); }
    bool isVoicePlaying(VoiceId voice) const override { return mixer_->isVoicePlaying(voice); }
    void setMasterVolume(float volume) override { mixer_->setMasterVolume(volume); }

private:
    std::unique_ptr<Mixer> mixer_;
    SDL_AudioDeviceID device_ = 0;
    bool holdsSubsystem_ = false;
};

std::unique_ptr<SdlAudioOutput> tryOpen(std::string& error) {
    auto output = std::make_unique<SdlAudioOutput>(std::make_unique<Mixer>(kDeviceRate));
    if (!output->open(error)) return nullptr;  // quits the subsystem again if it had started
    return output;
}

// Whether a sound server or a playback device is there to be found. Probing for one where there is
// none costs a tenth of a second and fills standard error with the sound library's complaints.
bool soundDeviceLikely() {
    namespace fs = std::filesystem;
    std::error_code ec;
    if (SDL_getenv("SDL_AUDIODRIVER") || SDL_getenv("PULSE_SERVER")) return true;
    if (const char* runtime = SDL_getenv("XDG_RUNTIME_DIR")) {
        const fs::path dir(runtime);
        if (fs::exists(dir / "pulse" / "native", ec) || fs::exists(dir / "pipewire-0", ec)) return true;
    }
    for (const auto& entry : fs::directory_iterator("/dev/snd", ec)) {
        const std::string name = entry.path().filename().string();
        if (name.rfind("pcmC", 0) == 0 && name.back() == 'p') return true;
    }
    return false;
}

}  // namespace

std::unique_ptr<AudioOutput> openSdlAudio(Log& log) {
    std::string error = "none found";
    if (soundDeviceLikely())
        if (auto output = tryOpen(error)) return output;
    // Without a device nothing is heard, so nothing is mixed: the caller's silent output times the voices
    // in real seconds, and no sound thread wakes dozens of times a second for nobody. SDL's dummy driver
    // is still opened when SDL_AUDIODRIVER names it.
    log.info("No sound device (" + error + "); sounds are timed without being played");
    return nullptr;
}

}  // namespace zenvi::platform::sdl
