// The player's pictures on the screen: RGBA rows (top first) as the engine's textures (bottom row first),
// whole or shrunk to fit a box.
#pragma once

#include <memory>

#include "own/picture_decode.h"
#include "platform/texture.h"

namespace zenvi::own {

// The picture as it is, one texel a pixel.
std::shared_ptr<const platform::Texture> textureOf(const RgbaPicture& picture);

// The picture shrunk (never enlarged) to fit within maxWidth × maxHeight, keeping its aspect; each texel
// the average of the pixels it covers. An empty picture gives an empty texture.
std::shared_ptr<const platform::Texture> fittedTextureOf(const RgbaPicture& picture, int maxWidth, int maxHeight);

}  // namespace zenvi::own
