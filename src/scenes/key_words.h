// What the keys do on each kind of puzzle screen, in the legend and in the help's how-to-play line.
#pragma once

#include "platform/text_catalog.h"
#include "puzzle/key_legend.h"

namespace zenvi::scenes {

enum class KeysScreen { Rotate, RotateNoHint, Swap, Jigsaw };

// In the catalogue's language.
puzzle::KeyWords legendWords(KeysScreen screen, const platform::TextCatalog& words);
puzzle::KeyWords howToPlayWords(KeysScreen screen, const platform::TextCatalog& words);
// In the game's own language, whichever the player chose.
puzzle::KeyWords legendWords(KeysScreen screen);
puzzle::KeyWords howToPlayWords(KeysScreen screen);

}  // namespace zenvi::scenes
