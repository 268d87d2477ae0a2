// One step of the swap intros' shuffle: three tiles change places, so positions keep travelling with tiles.
#pragma once

#include <cstddef>
#include <span>

#include "platform/scene_object.h"

namespace zenvi::puzzle {

// Swaps the positions of tiles[picked] and tiles[3], then of tiles[1] and tiles[picked]: tile 1 moves to
// where tile 3 was, tile 3 to where the picked one was, the picked one to where tile 1 was. A pick of 1 or 3
// just exchanges tiles 1 and 3. Rotations never change. Needs at least four tiles and a pick among them;
// anything else, or a tile gone from the scene, leaves every position alone.
void shuffleStep(std::span<const platform::Ref<platform::SceneObject>> tiles, std::size_t picked);

}  // namespace zenvi::puzzle
