// The move counter of a puzzle scene: what it reads par from, the hint it ignores moves under, and the end
// menu it shows its moves and stars on.
#pragma once

#include <string>
#include <vector>

#include "platform/scene.h"
#include "platform/scene_object.h"
#include "puzzle/move_counter.h"
#include "scenes/puzzle_screens.h"

namespace zenvi::scenes {

struct MoveCounterRequest {
    std::string savedKey;                                        // the key the best time uses, or the scene's name
    std::vector<platform::Ref<platform::SceneObject>> tiles;     // in picture order; none for the jigsaw
    std::vector<platform::Ref<platform::SceneObject>> slots;     // swap grids only
    platform::SceneObject* hintHolder = nullptr;                 // the object carrying the scene's TimePuzzle
};

// The object "Moves" with its counter, filling in the menu's moves line and stars at the finish.
puzzle::MoveCounter& addMoveCounter(platform::Scene& scene, MoveCounterRequest request, const MovesParts& shown);

}  // namespace zenvi::scenes
