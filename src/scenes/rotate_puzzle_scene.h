// The rotate-mode puzzle scenes ("3-5x2", "1-4x3", "2-1x6"): tiles that turn by taps, the intro, the play bar, the end menu.
#pragma once

#include <optional>
#include <string_view>

#include "platform/scene.h"
#include "puzzle/puzzle_key.h"

namespace zenvi::scenes {

class GameAssets;
struct OwnPlay;

// With an own play, the key gives only the family; the board shows the own picture.
void buildRotatePuzzleScene(platform::Scene& scene, GameAssets& assets, puzzle::PuzzleKey key, const OwnPlay* own = nullptr);

}  // namespace zenvi::scenes
