// The names of the player's own pictures' scenes: the collection, the crop screen and one puzzle per picture.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "own/own_grid.h"
#include "platform/text_catalog.h"

namespace zenvi::scenes {

inline constexpr std::string_view kOwnPicturesScene = "OwnPictures";
inline constexpr std::string_view kOwnCropScene = "OwnCrop";

// "Own" and the picture's id in decimal: "Own7".
std::string ownPuzzleScene(int id);
// A grid as the player reads it: its mode and size, "Поворот 3×3", "Обмен 4×4", "Мозаика 5×3".
std::string ownGridTitle(const platform::TextCatalog& words, own::OwnGrid grid);

// The id of an own puzzle's scene name; none for any other name ("Own", "Own07", "OwnPictures").
std::optional<int> ownPuzzleId(std::string_view sceneName);

}  // namespace zenvi::scenes
