// The game's generated assets, made on first use and shared by every scene builder of a run.
#pragma once

#include "art/sounds.h"
#include "scenes/style.h"

namespace zenvi::scenes {

class GameAssets {
public:
    art::SoundBank& sounds() { return sounds_; }
    Style& style() { return style_; }

private:
    art::SoundBank sounds_;
    Style style_;
};

}  // namespace zenvi::scenes
