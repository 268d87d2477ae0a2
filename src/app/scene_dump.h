// The JSON dump of the loaded scene: every object, where it shows on screen, and its components' fields.
#pragma once

#include <filesystem>
#include <string>

#include "platform/engine.h"

namespace zenvi::app {

// {"scene": name, "time": game seconds, "screen": {"width", "height"}, "objects": [...]}, the objects
// depth first in sibling order, hidden ones included and templates left out. Each object has its
// "path", "name", "activeSelf", "activeInHierarchy", "tag", world "position" [x,y,z] and "rotation"
// [x,y,z,w], "screenRect" [x,y,width,height] or null, "text" of a Text, "color" [r,g,b,a] of a graphic,
// "interactable" of a Button, and "components": [{"class", "enabled", "fields": {...}}]. Floats are
// written in the shortest form that reads back exactly (NaN and infinities as null); references as
// the referent's path, "path#Class" for a component, or null once unset or gone.
std::string dumpScene(platform::Engine& engine);

// Writes the dump to the file whole or not at all (through a temporary file beside it, then renamed).
// On failure returns false and, when error is given, says why, naming the file.
bool writeDump(platform::Engine& engine, const std::filesystem::path& file, std::string* error);

}  // namespace zenvi::app
