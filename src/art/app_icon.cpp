// The star painted at its own size and laid over the ground, so it is the same star the game shows.
#include "art/app_icon.h"

#include <cmath>

#include "art/icons.h"
#include "art/shapes.h"

namespace zenvi::art {
namespace {

constexpr int kLargest = 4096;
// The share of the side the star's square takes: a launcher's mask may cut all but the middle circle of
// four fifths of the side; the star, drawn a little within its own square, keeps well inside it.
constexpr float kStarShareRounded = 0.78f;
constexpr float kStarShareMaskable = 0.66f;
constexpr float kCornerShare = 0.22f;

std::uint8_t mixed(std::uint8_t under, std::uint8_t over, float alpha) {
    return static_cast<std::uint8_t>(std::lround(static_cast<float>(under) * (1.0f - alpha) + static_cast<float>(over) * alpha));
}

// Source over, for an opaque or clear ground under a straight-alpha picture.
void layOver(platform::Texture& ground, const platform::Texture& picture, int left, int bottom) {
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x) {
            const platform::Pixel over = picture.at(x, y);
            if (over.a == 0) continue;
            const platform::Pixel under = ground.at(left + x, bottom + y);
            const float alpha = static_cast<float>(over.a) / 255.0f;
            const float outAlpha = alpha + static_cast<float>(under.a) / 255.0f * (1.0f - alpha);
            const float share = outAlpha > 0.0f ? alpha / outAlpha : 0.0f;
            ground.set(left + x, bottom + y,
                       {mixed(under.r, over.r, share), mixed(under.g, over.g, share), mixed(under.b, over.b, share),
                        static_cast<std::uint8_t>(std::lround(outAlpha * 255.0f))});
        }
}

}  // namespace

platform::Texture paintAppIcon(int size, AppIconShape shape, platform::Color bottom, platform::Color top) {
    if (size < 1 || size > kLargest) return {};
    platform::Texture icon(size, size);
    const float side = static_cast<float>(size);
    const platform::Rect whole{0.0f, 0.0f, side, side};
    const bool maskable = shape == AppIconShape::Maskable;
    fillGradient(icon, roundedRect(whole, maskable ? 0.0f : side * kCornerShare), bottom, top);
    const int star = static_cast<int>(std::lround(side * (maskable ? kStarShareMaskable : kStarShareRounded)));
    if (star < 1) return icon;
    const int offset = (size - star) / 2;
    layOver(icon, paintIcon(Icon::Star, star), offset, offset);
    return icon;
}

}  // namespace zenvi::art
