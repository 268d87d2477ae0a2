// The start-up scenes: the opening splash ("Opening", the first scene of a run) and the logo ("LogoGame").
#pragma once

#include <string_view>

#include "platform/scene.h"

namespace zenvi::scenes {

class GameAssets;

inline constexpr std::string_view kOpeningScene = "Opening";

void buildOpeningScene(platform::Scene& scene, GameAssets& assets);
void buildLogoScene(platform::Scene& scene, GameAssets& assets);

}  // namespace zenvi::scenes
