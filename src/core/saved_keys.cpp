// The game's saved keys that are built from a number.
#include "core/saved_keys.h"

namespace zenvi::core::keys {

std::string packKey(int packNumber) {
    return "Pack" + std::to_string(packNumber);
}

// The id goes through int so that it is written as a number, never as a character.
std::string collectionFlagKey(std::uint8_t packId) {
    return std::to_string(static_cast<int>(packId));
}

std::string movesKey(std::string_view puzzleKey) {
    return "M" + std::string(puzzleKey);
}

std::string starsKey(std::string_view puzzleKey) {
    return "*" + std::string(puzzleKey);
}

bool isFlagSet(const platform::SavedState& state, std::string_view key) {
    return state.getInt(key, 0) == 1;
}

}  // namespace zenvi::core::keys
