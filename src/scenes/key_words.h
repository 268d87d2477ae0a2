// What the keys do on each kind of puzzle screen, in the legend and in the help's how-to-play line.
#pragma once

#include "puzzle/key_legend.h"

namespace zenvi::scenes {

enum class KeysScreen { Rotate, RotateNoHint, Swap, Jigsaw };

puzzle::KeyWords legendWords(KeysScreen screen);
puzzle::KeyWords howToPlayWords(KeysScreen screen);

}  // namespace zenvi::scenes
