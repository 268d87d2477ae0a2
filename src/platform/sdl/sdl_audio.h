// The desktop sound output: the software mixer played through an SDL2 audio device.
#pragma once

#include <memory>

#include "platform/audio.h"
#include "platform/log.h"

namespace zenvi::platform::sdl {

// Starts SDL's audio and opens the default device (stereo float at 44100 Hz, blocks of 1024 frames) fed
// by a Mixer, or the driver SDL_AUDIODRIVER names (its dummy driver included). Without a usable device it
// logs one line and returns nothing: the caller times voices with its silent output, and nothing is mixed.
// The returned output owns the device and the audio subsystem: destroying it closes both, and it must be
// destroyed before SDL_Quit.
std::unique_ptr<AudioOutput> openSdlAudio(Log& log);

}  // namespace zenvi::platform::sdl
