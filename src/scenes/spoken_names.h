// What a screen reader says when a scene starts: the screen's name, in Russian.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zenvi::scenes {

// The screen's name for a scene name: "Главное меню", "Набор 3", "Пазл 3-5, 2×2", "Витрина, пазл 4"; empty
// for a scene a player never sees (the checks).
std::string spokenSceneName(std::string_view scene);

}  // namespace zenvi::scenes
