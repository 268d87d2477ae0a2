// The jigsaw ("Jigsaw"): a generated picture cut into 5 × 3 pieces at run time, which wait in slots around it;
// the win screen opens pack 8.
#pragma once

#include <string_view>

#include "platform/scene.h"

namespace zenvi::scenes {

class GameAssets;

inline constexpr std::string_view kJigsawScene = "Jigsaw";

void buildJigsawScene(platform::Scene& scene, GameAssets& assets);

}  // namespace zenvi::scenes
