// Where a picture and its crop frame lie on the crop screen: the picture fitted into a box of the screen,
// and the arithmetic between screen pixels (origin bottom left, y up) and the picture's pixels (origin top
// left, y down).
#pragma once

#include "own/crop_frame.h"
#include "platform/math.h"

namespace zenvi::own {

struct CropView {
    platform::Vec2 centre;  // of the shown picture, in screen pixels
    float scale = 1.0f;     // screen pixels per picture pixel
    int sourceWidth = 0;
    int sourceHeight = 0;

    // The picture fitted into the box, centred in it; a picture with no pixels gets a scale of 1.
    static CropView fitted(int sourceWidth, int sourceHeight, platform::Vec2 boxCentre, platform::Vec2 boxSize);

    // The shown picture's rectangle on the screen.
    platform::Rect pictureRect() const;
    // The frame's rectangle on the screen.
    platform::Rect frameRect(const CropFrame& frame) const;
    // A screen point as a point of the picture (outside it too).
    platform::Vec2 toSource(platform::Vec2 screen) const;
    // A move across the screen as a move across the picture: y turns over.
    platform::Vec2 toSourceMove(platform::Vec2 screenMove) const;
};

}  // namespace zenvi::own
