// A smaller copy of a large photo for the crop screen's check, which runs each time the frame rests: cutting
// the grid's picture from a 12-megapixel photo averages millions of pixels, from the copy a quarter as many,
// and while the frame still covers at least the grid picture's pixels of the copy the cut looks the same.
#pragma once

#include <memory>

#include "own/crop_frame.h"
#include "own/own_grid.h"
#include "own/rgba_picture.h"
#include "platform/texture.h"

namespace zenvi::own {

// The longest side the copy keeps: a third more than the widest grid picture, so the largest frame of any
// grid still has more than its grid's pixels in it.
inline constexpr int kCheckCopySide = 2048;

struct CheckCopy {
    RgbaPicture picture;  // empty when the photo is small enough to cut from as it is
    float scale = 1.0f;   // copy pixels per photo pixel
    // The crop screen's view of the photo, when it was made with the copy (crop_copies.h); else none.
    std::shared_ptr<const platform::Texture> view;
};

CheckCopy checkCopyOf(const RgbaPicture& photo);

// The grid's picture for the check: cut from the copy while the frame covers enough of its pixels, else
// from the photo itself, as the stored picture will be.
RgbaPicture cutForCheck(const RgbaPicture& photo, const CheckCopy& copy, CropFrame frame, OwnGrid grid);

}  // namespace zenvi::own
