// The stars shown on level buttons and pack cards: won stars solid, missing ones outlined, so the count
// reads by shape as well as by colour, on a dark tag that keeps them readable on any picture.
#pragma once

#include <cstdint>

#include "platform/scene_object.h"
#include "scenes/style.h"

namespace zenvi::scenes {

// Three stars in a row on a tag centred on `centre`, the first `stars` of them solid; named "Stars".
platform::SceneObject& addStarRow(platform::SceneObject& parent, Style& style, platform::Vec2 centre,
                                  std::int32_t stars);
// The width and height of that tag.
platform::Vec2 starRowSize();

// A solid star and a count on a tag centred on `centre`; named "StarTotal".
platform::SceneObject& addStarTotal(platform::SceneObject& parent, Style& style, platform::Vec2 centre,
                                    std::int32_t total);
platform::Vec2 starTotalSize();

}  // namespace zenvi::scenes
