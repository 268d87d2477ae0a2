// The game's generated assets, made on first use and shared by every scene builder of a run.
#pragma once

#include <deque>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <tuple>

#include "art/sounds.h"
#include "platform/texture.h"
#include "scenes/style.h"

namespace zenvi::scenes {

class GameAssets {
public:
    art::SoundBank& sounds() { return sounds_; }
    Style& style() { return style_; }
    // The picture of a puzzle key or scene name at that size, shared while any scene shows it. The two
    // painted last are kept as well, so a replay or a return to the menu paints nothing again.
    std::shared_ptr<const platform::Texture> picture(std::string_view name, int width, int height);

private:
    art::SoundBank sounds_;
    Style style_;
    std::map<std::tuple<std::string, int, int>, std::weak_ptr<const platform::Texture>> pictures_;
    std::deque<std::shared_ptr<const platform::Texture>> recentPictures_;
};

}  // namespace zenvi::scenes
