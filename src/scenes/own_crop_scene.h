// The crop screen ("OwnCrop"): the picture waiting in the inbox, a frame of the chosen grid's shape to move
// and zoom over it, the check's verdict with the doubtful tiles marked, and "Играть".
#pragma once

#include "platform/scene.h"

namespace zenvi::scenes {

class GameAssets;

void buildOwnCropScene(platform::Scene& scene, GameAssets& assets);

}  // namespace zenvi::scenes
