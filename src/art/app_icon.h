// The game's application icon: the gold star on the game's blue ground, for home screens and launchers.
#pragma once

#include "platform/math.h"
#include "platform/texture.h"

namespace zenvi::art {

enum class AppIconShape {
    Rounded,   // a rounded square with clear corners, shown as it is
    Maskable,  // the ground to every edge and the star within the middle circle a launcher's mask keeps
};

// The icon on a size × size texture: a vertical blend of the ground from `bottom` to `top`, the star centred
// on it. A size below one pixel (or above 4096) gives an empty texture.
platform::Texture paintAppIcon(int size, AppIconShape shape, platform::Color bottom, platform::Color top);

}  // namespace zenvi::art
