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

std::string ownRecordKey(int pictureId) {
    return "U" + std::to_string(pictureId);
}

std::string ownRecordFlag(int pictureId) {
    return ownRecordKey(pictureId) + "#";
}

bool isOwnPictureRecordKey(std::string_view key, int pictureId) {
    const std::string stem = ownRecordKey(pictureId);
    if (key.substr(0, stem.size()) != stem) return false;
    return key.size() == stem.size() || key[stem.size()] < '0' || key[stem.size()] > '9';
}

std::string ownPictureKey(int pictureId, std::string_view part) {
    return "OwnPicture" + std::to_string(pictureId) + std::string(part);
}

bool isFlagSet(const platform::SavedState& state, std::string_view key) {
    return state.getInt(key, 0) == 1;
}

}  // namespace zenvi::core::keys
