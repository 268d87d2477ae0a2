// A pack's level scene ("Levels5"): the easy and the hard level grids with their locks and prices, the
// difficulty switch, and the panels that open a level or the pack.
#pragma once

#include <string_view>

#include "platform/scene.h"

namespace zenvi::scenes {

class GameAssets;

void buildLevelScene(platform::Scene& scene, GameAssets& assets, int pack);

// The registry's matcher: a builder for "Levels1" … "Levels14", none for any other name.
platform::SceneRegistry::Builder levelSceneBuilder(std::string_view name, GameAssets& assets);

}  // namespace zenvi::scenes
