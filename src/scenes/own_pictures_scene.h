// The collection of the player's own pictures ("OwnPictures"): a page of cards with each picture, its grid
// and its best time, the way to add one, and deleting one after a question.
#pragma once

#include "platform/scene.h"

namespace zenvi::scenes {

class GameAssets;

void buildOwnPicturesScene(platform::Scene& scene, GameAssets& assets);

}  // namespace zenvi::scenes
