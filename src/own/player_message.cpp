// Saying a kept message.
#include "own/player_message.h"

namespace zenvi::own {

// Turns a kept message into a sentence, choosing the catalogue call by the number of arguments,
// because format is given them as a written-out list.
std::string wordsOf(const platform::TextCatalog& words, const PlayerMessage& message) {
    const std::vector<platform::TextArg>& args = message.args;
    switch (args.size()) {
        case 0: return std::string(words.text(message.id));
        case 1: return words.format(message.id, {args[0]});
        default: return words.format(message.id, {args[0], args[1]});
    }
}

}  // namespace zenvi::own
