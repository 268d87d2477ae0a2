// The game's three music loops, as samples at the music's rate.
#pragma once

#include <vector>

namespace zenvi::art::synth {

// Low enough to keep a 20 s loop under 3 MB of floats, high enough for the bells' shimmer.
inline constexpr int kMusicRate = 32000;

// Calm and warm, in F major at 64 beats a minute: pad, bass, electric piano, music box (15 s).
std::vector<float> makeMenuMusic();
// Gentle and steady, in C major at 100 beats a minute: soft marimba eighths under a sparse flute (19.2 s).
std::vector<float> makePuzzleMusic();
// Lush, in E flat major at 60 beats a minute: wide pads, triplet bells and a celesta with echoes (16 s).
std::vector<float> makeShowcaseMusic();

}  // namespace zenvi::art::synth
