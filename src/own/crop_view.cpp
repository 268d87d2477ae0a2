// The crop screen's arithmetic between the screen and the picture.
#include "own/crop_view.h"

#include <algorithm>

namespace zenvi::own {

// The smaller ratio wins, so both sides fit: 2000 × 1000 in a 1000 × 720 box gives scale 0.5,
// shown as 1000 × 500.
CropView CropView::fitted(int sourceWidth, int sourceHeight, platform::Vec2 boxCentre, platform::Vec2 boxSize) {
    CropView view{boxCentre, 1.0f, sourceWidth, sourceHeight};
    if (sourceWidth > 0 && sourceHeight > 0)
        view.scale = std::min(boxSize.x / static_cast<float>(sourceWidth), boxSize.y / static_cast<float>(sourceHeight));
    return view;
}

platform::Rect CropView::pictureRect() const {
    const float width = static_cast<float>(sourceWidth) * scale;
    const float height = static_cast<float>(sourceHeight) * scale;
    return {centre.x - width * 0.5f, centre.y - height * 0.5f, width, height};
}

platform::Rect CropView::frameRect(const CropFrame& frame) const {
    const platform::Rect picture = pictureRect();
    // Frame y counts down from the picture's upper edge, while a screen rectangle starts at its
    // lower edge, so the frame's height comes off as well.
    const float top = picture.y + picture.height - frame.y * scale;
    return {picture.x + frame.x * scale, top - frame.height * scale, frame.width * scale, frame.height * scale};
}

// Undoes the mapping of frameRect; it divides by the scale, which must not be 0.
platform::Vec2 CropView::toSource(platform::Vec2 screen) const {
    const platform::Rect picture = pictureRect();
    return {(screen.x - picture.x) / scale, (picture.y + picture.height - screen.y) / scale};
}

// Only differences count, so the centre plays no part: 10 pixels up at scale 0.5 is -20 in y.
platform::Vec2 CropView::toSourceMove(platform::Vec2 screenMove) const {
    return {screenMove.x / scale, -screenMove.y / scale};
}

}  // namespace zenvi::own
