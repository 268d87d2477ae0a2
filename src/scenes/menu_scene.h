// The main menu scene "StartGame": the main screen (title, play, sound, coins, reset) and the pack selection
// (the difficulty switch and the 14 pack cards with their locks and best-time totals).
#pragma once

#include "platform/scene.h"

namespace zenvi::scenes {

class GameAssets;

void buildMenuScene(platform::Scene& scene, GameAssets& assets);

}  // namespace zenvi::scenes
