// The showcase scenes ("1GameEasy" … "6GameHard4x4"), built from the showcase catalogue.
#pragma once

#include <string_view>

#include "platform/scene.h"
#include "scenes/showcase_catalog.h"

namespace zenvi::scenes {

class GameAssets;

void buildShowcaseScene(platform::Scene& scene, GameAssets& assets, const ShowcaseEntry& entry);

// The registry's matcher: a builder for the name of a showcase scene, none for any other name.
platform::SceneRegistry::Builder showcaseSceneBuilder(std::string_view name, GameAssets& assets);

}  // namespace zenvi::scenes
