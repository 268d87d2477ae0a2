// What turns a puzzle scene builder's board into an own picture's puzzle: the stored picture instead of a
// generated one, the lenient win test, the picture's own record and the ways back to the collection.
#pragma once

#include <memory>
#include <string>

#include "puzzle/win_tolerance.h"
#include "platform/texture.h"

namespace zenvi::scenes {

struct OwnPlay {
    int id = 0;
    std::shared_ptr<const platform::Texture> picture;  // at the grid's picture size
    std::shared_ptr<const puzzle::WinTolerance> tolerance;
};

// Said on the end menu in the award's place, as the game's default language says it; the catalogue's
// text::OwnNoCoins is the same for the player's language.
inline constexpr std::string_view kOwnNoCoins = "Свои картинки монет не приносят";

}  // namespace zenvi::scenes
