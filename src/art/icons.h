// The game's own icons, painted at any size: white symbols for tinting, and the gold coin and star.
#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "platform/texture.h"

namespace zenvi::art {

enum class Icon {
    SoundOn,
    SoundOff,
    Hint,
    Pause,
    Play,
    Back,
    Lock,
    Unlock,
    Coin,
    Star,
    Replay,
    Next,
    Menu,
    Share,
    Close,
    Check,
    Video,
    Save,
    Link,
    StarOutline,  // a star not earned: the star's outline, white for tinting
    Gear
};

inline constexpr std::array kAllIcons = {
    Icon::SoundOn, Icon::SoundOff, Icon::Hint,  Icon::Pause,  Icon::Play, Icon::Back, Icon::Lock,
    Icon::Unlock,  Icon::Coin,     Icon::Star,  Icon::Replay, Icon::Next, Icon::Menu, Icon::Share,
    Icon::Close,   Icon::Check,    Icon::Video, Icon::Save,   Icon::Link,
    Icon::StarOutline, Icon::Gear};

// A short lower-case name ("sound-on"), for logs and sheets.
std::string_view iconName(Icon icon);

// True for the icons painted white, so an image's colour tints them; the coin and the star have colours of
// their own.
bool isMonochrome(Icon icon);

// The icon on a transparent square texture of size × size pixels, anti-aliased, the same bytes on every
// machine. A size below one pixel (or above 4096) gives an empty texture.
platform::Texture paintIcon(Icon icon, int size);

// How the star is painted, on the 24-unit grid (y up), for drawing it as vectors too: a rim, and a face over it.
struct StarLook {
    std::vector<platform::Vec2> corners;  // ten, anticlockwise from the top point
    float rimGrowth = 0.0f;               // the rim is the outline grown by this much on every side
    platform::Color rim;
    float faceGrowth = 0.0f;              // the face is grown less, so the rim shows round it
    platform::Color faceBottom;           // the face blends upwards from this colour...
    platform::Color faceTop;              // ...to this one, over its own height
};
StarLook starLook();

}  // namespace zenvi::art
