// The intro's phase arithmetic, in single precision as the frame clock gives it.
#include "puzzle/intro_clock.h"

namespace zenvi::puzzle {

IntroStep advanceIntro(IntroClock clock, float dt) {
    IntroStep step;
    clock.sinceStart += dt;
    if (clock.sinceStart >= kIntroHelpSeconds) {
        clock.sincePuzzle += dt;
        step.puzzlePhase = true;
    }
    // Tested on its own: a clock given a head start in the scene hands over without a second phase.
    step.handOver = clock.sincePuzzle >= kIntroPuzzleSeconds;
    step.clock = clock;
    return step;
}

}  // namespace zenvi::puzzle
