// The intro screens' two-phase clock: help for two seconds, then the puzzle for one more, then hand-over.
#pragma once

namespace zenvi::puzzle {

// Game seconds the help screen shows, and then the puzzle before it is handed to the player.
inline constexpr float kIntroHelpSeconds = 2.0f;
inline constexpr float kIntroPuzzleSeconds = 1.0f;

// The two accumulated clocks of an intro.
struct IntroClock {
    float sinceStart = 0.0f;   // time since the intro began
    float sincePuzzle = 0.0f;  // time since the puzzle was first shown
};

// What one frame of the intro does.
struct IntroStep {
    IntroClock clock;
    bool puzzlePhase = false;  // the help screen goes and the puzzle shows this frame
    bool handOver = false;     // the controller takes over this frame
};

// One frame of length dt: the first clock always runs; the second runs once the first has reached the
// help time (inclusive), in the same frame; hand-over once the second reaches the puzzle time. A long
// frame can pass through both phases at once.
IntroStep advanceIntro(IntroClock clock, float dt);

}  // namespace zenvi::puzzle
