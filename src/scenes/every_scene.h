// What every scene of the game carries, whatever it shows: the saved sound switch applied, and the menu
// choice forgotten when the application quits there.
#pragma once

#include "platform/scene.h"

namespace zenvi::scenes {

// The object "Session" with those two components.
void addEverySceneParts(platform::Scene& scene);

// The builder followed by addEverySceneParts; an empty builder stays empty.
platform::SceneRegistry::Builder withEverySceneParts(platform::SceneRegistry::Builder build);

}  // namespace zenvi::scenes
