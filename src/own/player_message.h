// A sentence for the player kept as a text id and its arguments, for code that cannot read the player's
// catalogue where the sentence is made (a decoding thread): whoever shows it says it in the player's language.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/text_catalog.h"

namespace zenvi::own {

struct PlayerMessage {
    std::string_view id;                  // a text id; empty: no message
    std::vector<platform::TextArg> args;  // at most two
    bool empty() const { return id.empty(); }
};

// The message in the catalogue's language.
std::string wordsOf(const platform::TextCatalog& words, const PlayerMessage& message);

}  // namespace zenvi::own
