// What a scene asks for, learnt before it ever ran: the scene is built on a throwaway headless engine with a
// fresh save, whose shelf paints and synthesises nothing, and every key it asked for is listed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zenvi::scenes {

// The asset keys the scene of that name asks for while it is built and runs its first frames; none for a
// name that is no scene. The screen is the game's design size, as in every run.
std::vector<std::string> rehearsedKeys(std::string_view sceneName);

}  // namespace zenvi::scenes
