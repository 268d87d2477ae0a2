// What a screen reader says when a scene starts: the screen's name, in the player's language.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "platform/text_catalog.h"

namespace zenvi::scenes {

// The screen's name for a scene name: "Главное меню", "Набор 3", "Пазл 3-5, 2×2", "Витрина, пазл 4, 3×3";
// empty for a scene a player never sees (the checks). Any screen that names a puzzle or a pack by its scene
// says it this way.
std::string spokenSceneName(const platform::TextCatalog& texts, std::string_view scene);

}  // namespace zenvi::scenes
