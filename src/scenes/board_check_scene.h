// The heaviest board the game shows, for measuring: an 8×4 picture in landscape, its 32 tiles turned at
// random and turning on taps, with a running clock and the play screen's controls.
#pragma once

#include <string_view>

#include "platform/scene.h"

namespace zenvi::scenes {

class GameAssets;

inline constexpr std::string_view kBoardCheckScene = "BoardCheck";

void buildBoardCheckScene(platform::Scene& scene, GameAssets& assets);

}  // namespace zenvi::scenes
