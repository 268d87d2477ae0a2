// The game's short sound effects, as samples at the effects' rate.
#pragma once

#include <vector>

namespace zenvi::art::synth {

inline constexpr int kEffectRate = 44100;

// A soft wooden knock for a tile turned by a tap (about 80 ms).
std::vector<float> makeTap();
// A bright two-note bell for a coin earned (0.5 s).
std::vector<float> makeCoin();
// A rustle, a register bell and a run of sparkles for a purchase (0.6 s).
std::vector<float> makePurchase();
// A short rising arpeggio over a soft chord when a puzzle is finished (1.2 s).
std::vector<float> makePuzzleEnd();
// A festive major fanfare with drum and sparkles for a win (2.5 s).
std::vector<float> makeWinFanfare();

}  // namespace zenvi::art::synth
