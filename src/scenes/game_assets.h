// The game's generated assets, made on first use and shared by every scene builder of a run.
#pragma once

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
    // The picture of a puzzle key or scene name at that size, painted once and then shared.
    std::shared_ptr<const platform::Texture> picture(std::string_view name, int width, int height);

private:
    art::SoundBank sounds_;
    Style style_;
    std::map<std::tuple<std::string, int, int>, std::shared_ptr<const platform::Texture>> pictures_;
};

}  // namespace zenvi::scenes
