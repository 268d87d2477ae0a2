// What a screen reader says of the play: a turned tile and a finish, in the player's language.
#pragma once

#include <string>
#include <string_view>

#include "platform/scene_object.h"
#include "platform/text_catalog.h"

namespace zenvi::puzzle {

// "Плитка 3 повернута": the tile by the number its object's name ends in; "Плитка повернута" without one.
std::string spokenTurn(const platform::TextCatalog& texts, const platform::SceneObject& tile);

// "Собрано! 0:25", with ", рекорд" when the time is a new best.
std::string spokenFinish(const platform::TextCatalog& texts, std::string_view timeText, bool newRecord);

// Says the line through the engine's announcer.
void announce(platform::SceneObject& anyObject, std::string_view line);

}  // namespace zenvi::puzzle
