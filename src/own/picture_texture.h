// The player's pictures shrunk for the screens that show them small: the crop screen's view, the cards.
#pragma once

#include <memory>

#include "own/rgba_picture.h"
#include "platform/texture.h"

namespace zenvi::own {

// The picture shrunk to exactly width × height, each texel the average of the whole source pixels it covers
// (texture rows from the bottom). Both sizes must be positive and no larger than the picture's.
platform::Texture boxShrunk(const RgbaPicture& picture, int width, int height);

// The picture shrunk (never enlarged) to fit within maxWidth × maxHeight, keeping its aspect; each texel
// the average of the pixels it covers. An empty picture gives an empty texture.
std::shared_ptr<const platform::Texture> fittedTextureOf(const RgbaPicture& picture, int maxWidth, int maxHeight);

}  // namespace zenvi::own
