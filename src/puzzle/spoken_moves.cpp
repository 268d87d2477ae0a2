// The spoken lines of the play.
#include "puzzle/spoken_moves.h"

#include <cctype>

#include "platform/engine.h"
#include "platform/scene.h"

namespace zenvi::puzzle {

std::string spokenTurn(const platform::SceneObject& tile) {
    const std::string& name = tile.name();
    std::size_t digits = name.size();
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(name[digits - 1]))) --digits;
    if (digits == name.size()) return "Плитка повернута";
    return "Плитка " + name.substr(digits) + " повернута";
}

std::string spokenFinish(std::string_view timeText, bool newRecord) {
    std::string line = timeText.empty() ? "Собрано!" : "Собрано! " + std::string(timeText);
    if (newRecord) line += ", рекорд";
    return line;
}

void announce(platform::SceneObject& anyObject, std::string_view line) {
    anyObject.scene().engine().services().announcer->announce(line);
}

}  // namespace zenvi::puzzle
