// The names of the player's own pictures' scenes: the collection, the crop screen and one puzzle per picture.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace zenvi::scenes {

inline constexpr std::string_view kOwnPicturesScene = "OwnPictures";
inline constexpr std::string_view kOwnCropScene = "OwnCrop";

// "Own" and the picture's id in decimal: "Own7".
std::string ownPuzzleScene(int id);
// The id of an own puzzle's scene name; none for any other name ("Own", "Own07", "OwnPictures").
std::optional<int> ownPuzzleId(std::string_view sceneName);

}  // namespace zenvi::scenes
