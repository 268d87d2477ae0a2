// The puzzle of one of the player's own pictures ("Own7"): the game's own rotate, swap or jigsaw scene of
// the picture's grid, built from the stored picture.
#pragma once

#include <string_view>

#include "platform/scene.h"

namespace zenvi::scenes {

class GameAssets;

// The builder of the own puzzle scene of that name, or none for any other name. A picture that is gone or
// cannot be read builds a screen that says so and leads back to the collection.
platform::SceneRegistry::Builder ownPuzzleSceneBuilder(std::string_view name, GameAssets& assets);

}  // namespace zenvi::scenes
