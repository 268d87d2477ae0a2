// The picture cache of a run.
#include "scenes/game_assets.h"

#include "art/picture.h"

namespace zenvi::scenes {

namespace {

constexpr std::size_t kRecentPictures = 2;

}  // namespace

std::shared_ptr<const platform::Texture> GameAssets::picture(std::string_view name, int width, int height) {
    std::weak_ptr<const platform::Texture>& cached = pictures_[{std::string(name), width, height}];
    if (auto shared = cached.lock()) return shared;
    auto painted = std::make_shared<const platform::Texture>(art::paintPicture(name, width, height));
    cached = painted;
    recentPictures_.push_back(painted);
    if (recentPictures_.size() > kRecentPictures) recentPictures_.pop_front();
    std::erase_if(pictures_, [](const auto& entry) { return entry.second.expired(); });
    return painted;
}

}  // namespace zenvi::scenes
