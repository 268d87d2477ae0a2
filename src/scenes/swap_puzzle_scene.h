// The swap-mode puzzle scenes ("3-5x3H", "1-4x4H", "2-1x8H"): tiles on the puzzle canvas that turn by a short
// press and change places by a long press and a drag.
#pragma once

#include <string_view>

#include "platform/scene.h"
#include "puzzle/puzzle_key.h"

namespace zenvi::scenes {

class GameAssets;
struct OwnPlay;

// With an own play, the key gives only the family; the board shows the own picture.
void buildSwapPuzzleScene(platform::Scene& scene, GameAssets& assets, puzzle::PuzzleKey key, const OwnPlay* own = nullptr);

}  // namespace zenvi::scenes
