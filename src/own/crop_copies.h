// What the crop screen opens with, made once for a photo by whoever reads it: the check's copy and the view
// shown on the screen. Made on the reading thread where there is one, so the screen's loading frame scales
// nothing.
#pragma once

#include <memory>

#include "own/check_copy.h"
#include "own/rgba_picture.h"
#include "platform/texture.h"

namespace zenvi::own {

// The box the crop screen fits its view into, in screen pixels.
inline constexpr int kCropViewWidth = 1000;
inline constexpr int kCropViewHeight = 720;

// The view: shrunk from the check's copy where there is one, the same look for a quarter of the work.
std::shared_ptr<const platform::Texture> cropViewOf(const RgbaPicture& photo, const CheckCopy& copy);

// The check's copy with the view made in it.
CheckCopy cropCopiesOf(const RgbaPicture& photo);

}  // namespace zenvi::own
