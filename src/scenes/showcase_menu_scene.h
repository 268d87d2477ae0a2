// The showcase menu ("Showcase"): the twelve showcase cards in a row that the player drags across the picker,
// and Play, which loads the card standing in the picker.
#pragma once

#include "platform/scene.h"

namespace zenvi::scenes {

class GameAssets;

void buildShowcaseMenuScene(platform::Scene& scene, GameAssets& assets);

}  // namespace zenvi::scenes
