// What a scene asks for, learnt before it ever ran: the scene is built on a throwaway headless engine with a
// fresh save, whose shelf paints and synthesises nothing, and every key it asked for is listed.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace zenvi::scenes {

// The screen a rehearsal lays its scene out for; the game's own design size unless told.
struct RehearsalScreen {
    int width = 1080;
    int height = 1920;
};

// The asset keys the scene of that name asks for while it is built and runs its first frames; none for a
// name that is no scene.
std::vector<std::string> rehearsedKeys(std::string_view sceneName, RehearsalScreen screen = {});

}  // namespace zenvi::scenes
