// The player's pictures shrunk for the screens that show them small: the crop screen's view, the cards.
#pragma once

#include <memory>

#include "own/rgba_picture.h"
#include "platform/texture.h"

namespace zenvi::own {

// The picture shrunk (never enlarged) to fit within maxWidth × maxHeight, keeping its aspect; each texel
// the average of the pixels it covers. An empty picture gives an empty texture.
std::shared_ptr<const platform::Texture> fittedTextureOf(const RgbaPicture& picture, int maxWidth, int maxHeight);

}  // namespace zenvi::own
