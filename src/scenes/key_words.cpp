// The keys' words, in the game's voice: short, one action each.
#include "scenes/key_words.h"

#include <string>
#include <string_view>

#include "text/default_words.h"
#include "text/text_ids.h"

namespace zenvi::scenes {
namespace {

// The ids of one line's words for the keyboard and for the gamepad.
struct WordIds {
    std::string_view keyboard;
    std::string_view gamepad;
};

// Each pair lists the keyboard id first and the gamepad id second, the order WordIds declares;
// swapping them would show one device's words for the other.
WordIds legendIds(KeysScreen screen) {
    switch (screen) {
        case KeysScreen::Rotate: return {text::KeysRotateLegend, text::KeysRotateLegendPad};
        case KeysScreen::RotateNoHint: return {text::KeysRotateNoHintLegend, text::KeysRotateNoHintLegendPad};
        case KeysScreen::Swap: return {text::KeysSwapLegend, text::KeysSwapLegendPad};
        case KeysScreen::Jigsaw: return {text::KeysJigsawLegend, text::KeysJigsawLegendPad};
    }
    // Reached only by a value outside the enumerators. The empty ids make wordsOf return empty
    // words.
    return {};
}

WordIds howToPlayIds(KeysScreen screen) {
    switch (screen) {
        case KeysScreen::Rotate:
        // Both rotate screens share this line, though their legends differ.
        case KeysScreen::RotateNoHint: return {text::KeysRotateHowTo, text::KeysRotateHowToPad};
        case KeysScreen::Swap: return {text::KeysSwapHowTo, text::KeysSwapHowToPad};
        case KeysScreen::Jigsaw: return {text::KeysJigsawHowTo, text::KeysJigsawHowToPad};
    }
    return {};
}

puzzle::KeyWords wordsOf(const WordIds& ids, const platform::TextCatalog& words) {
    // Only the keyboard id is tested, so a pair must hold both ids or neither. An empty pair ends
    // here, before the catalogue is asked for an empty id.
    if (ids.keyboard.empty()) return {};
    return {std::string(words.text(ids.keyboard)), std::string(words.text(ids.gamepad))};
}

}  // namespace

puzzle::KeyWords legendWords(KeysScreen screen, const platform::TextCatalog& words) {
    return wordsOf(legendIds(screen), words);
}

puzzle::KeyWords howToPlayWords(KeysScreen screen, const platform::TextCatalog& words) {
    return wordsOf(howToPlayIds(screen), words);
}

// Picks only the catalogue; the ids are chosen as in the overload above.
puzzle::KeyWords legendWords(KeysScreen screen) { return legendWords(screen, text::defaultWords()); }

puzzle::KeyWords howToPlayWords(KeysScreen screen) { return howToPlayWords(screen, text::defaultWords()); }

}  // namespace zenvi::scenes
