// The texts in the game's default language, for code called without the player's catalogue at hand: the
// command-line tools, the log and the tests, which read every text as the game has always said it.
#pragma once

#include "platform/text_catalog.h"

namespace zenvi::text {

// A catalogue of its own each time (cheap next to anything that has a message to give), so that threads
// need share nothing.
platform::TextCatalog defaultWords();

}  // namespace zenvi::text
