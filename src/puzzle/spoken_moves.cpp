// The spoken lines of the play.
#include "puzzle/spoken_moves.h"

#include <cctype>

#include "platform/engine.h"
#include "platform/scene.h"
#include "text/text_ids.h"

namespace zenvi::puzzle {

std::string spokenTurn(const platform::TextCatalog& texts, const platform::SceneObject& tile) {
    const std::string& name = tile.name();
    // Walks back over the trailing digits: for "Tile12" it stops at 4 and "12" is spoken, while
    // digits earlier in the name are ignored. The cast keeps isdigit defined for negative char
    // values, as in non-ASCII names.
    std::size_t digits = name.size();
    while (digits > 0 && std::isdigit(static_cast<unsigned char>(name[digits - 1]))) --digits;
    if (digits == name.size()) return std::string(texts.text(text::SpokenTileTurned));
    return texts.format(text::SpokenTileNumberTurned, {{"tile", name.substr(digits)}});
}

std::string spokenFinish(const platform::TextCatalog& texts, std::string_view timeText, bool newRecord) {
    // An empty time picks a line without a time slot, and a record is still announced.
    if (timeText.empty())
        return std::string(texts.text(newRecord ? text::SpokenSolvedBest : text::SpokenSolved));
    return texts.format(newRecord ? text::SpokenSolvedTimeBest : text::SpokenSolvedTime,
                        {{"time", std::string(timeText)}});
}

// The object serves only as a way to the engine, so one from the running scene will do.
void announce(platform::SceneObject& anyObject, std::string_view line) {
    anyObject.scene().engine().services().announcer->announce(line);
}

}  // namespace zenvi::puzzle
