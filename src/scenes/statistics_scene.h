// Builds the statistics screen: the player's totals by grid and pack on one page, the charts on the other.
#pragma once

#include <string_view>

#include "platform/scene.h"

namespace zenvi::scenes {

class GameAssets;

// The scene's name, which the main menu's entry loads.
inline constexpr std::string_view kStatisticsScene = "Statistics";

void buildStatisticsScene(platform::Scene& scene, GameAssets& assets);

}  // namespace zenvi::scenes
