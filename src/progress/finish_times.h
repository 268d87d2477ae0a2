// The finishing time of the last puzzle of each progression controller class, kept for the whole process.
#pragma once

namespace zenvi::progress {

// One class-wide value per controller class: the seconds its clock showed in the last running frame of
// its last puzzle. The controllers write their endTime here and the coin award reads it from here.
struct FinishTimes {
    static inline float gameControl = 0.0f;      // GameControl, 2×2
    static inline float gameControlSR = 0.0f;    // GameControlSR, 3×3
    static inline float gameControlLR = 0.0f;    // GameControlLR, 6×3
    static inline float gameControlHard = 0.0f;  // GameControlHard, 3×3 with swaps
    static inline float srhGameControl = 0.0f;   // SRHGameControl, 4×4 with swaps
    static inline float lrhGameControl = 0.0f;   // LRHGameControl, 8×4 with swaps

    // Back to a new process's values.
    static void clear() {
        gameControl = gameControlSR = gameControlLR = 0.0f;
        gameControlHard = srhGameControl = lrhGameControl = 0.0f;
    }
};

}  // namespace zenvi::progress
