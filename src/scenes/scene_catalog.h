// Every scene of the game by name, and the scene a run starts with.
#pragma once

#include <string_view>

#include "platform/scene.h"

namespace zenvi::scenes {

class GameAssets;

// The first scene of a run without --scene.
inline constexpr std::string_view kStartScene = "Opening";

// The builder of the puzzle scene of that name (a puzzle key of either list), or none for any other name.
platform::SceneRegistry::Builder puzzleSceneBuilder(std::string_view name, GameAssets& assets);

// Adds the builder of every scene; the builders draw on the assets, which must outlive the registry.
void registerScenes(platform::SceneRegistry& registry, GameAssets& assets);

}  // namespace zenvi::scenes
