// The picture cache of a run.
#include "scenes/game_assets.h"

#include "art/picture.h"

namespace zenvi::scenes {

std::shared_ptr<const platform::Texture> GameAssets::picture(std::string_view name, int width, int height) {
    auto& cached = pictures_[{std::string(name), width, height}];
    if (!cached) cached = std::make_shared<const platform::Texture>(art::paintPicture(name, width, height));
    return cached;
}

}  // namespace zenvi::scenes
