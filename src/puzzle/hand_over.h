// Keeping a puzzle from being handed over solved: neither the scramble nor the hand-over may finish it.
#pragma once

#include <span>

#include "platform/scene_object.h"

namespace zenvi::puzzle {

// What an intro asks of the controller it hands its puzzle to, just before enabling it.
class PuzzleHandOver {
  public:
    virtual ~PuzzleHandOver() = default;

    // A picture that is whole already gets one tile turned a quarter further, so the clock never starts
    // on a finished puzzle.
    virtual void turnAwayIfWhole() = 0;
};

// Whether any of the tiles is still in its spin-up (RandomRot).
bool scrambleRunning(std::span<const platform::Ref<platform::SceneObject>> tiles);

// One more quarter turn for the first tile, computed as a tap's; a missing tile is left alone.
void turnFirstTileAway(std::span<const platform::Ref<platform::SceneObject>> tiles);

}  // namespace zenvi::puzzle
