// What a screen reader says of the game: each scene's name, a turned tile and a finish, in Russian.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zenvi::scenes {

// The screen's name for a scene name: "Главное меню", "Набор 3", "Пазл 3-5, 2×2", "Витрина, пазл 4"; empty
// for a scene a player never sees (the checks).
std::string spokenSceneName(std::string_view scene);

// "Плитка 3 повернута": the tile by its number in reading order, from 1.
std::string spokenTurn(int tileNumber);

// "Собрано! 0:25" with ", рекорд" when the time is a new best; the time as the clock shows it.
std::string spokenFinish(std::string_view timeText, bool newRecord);

}  // namespace zenvi::scenes
