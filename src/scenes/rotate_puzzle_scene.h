// The rotate-mode puzzle scenes ("3-5x2", "1-4x3", "2-1x6"): tiles that turn by taps, the intro, the play bar, the end menu.
#pragma once

#include <optional>
#include <string_view>

#include "platform/scene.h"
#include "puzzle/puzzle_key.h"

namespace zenvi::scenes {

class GameAssets;

// The 2×2, 3×3 and 6×3 families, whose tiles only turn.
bool isRotateFamily(puzzle::GridFamily family);

void buildRotatePuzzleScene(platform::Scene& scene, GameAssets& assets, puzzle::PuzzleKey key);

// The registry's matcher: a builder for the name of a rotate puzzle, none for any other name.
platform::SceneRegistry::Builder rotatePuzzleBuilder(std::string_view name, GameAssets& assets);

}  // namespace zenvi::scenes
