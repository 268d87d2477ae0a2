// Photos kept turned, as cameras store them: the EXIF orientation tag and the turn it asks for.
#pragma once

#include "own/rgba_picture.h"

namespace zenvi::own {

// The picture as it should be seen, for an EXIF orientation 1–8 (1: as stored; 3: turned half round;
// 6: the top of the stored picture is at the right, as a phone held upright writes it; 8: at the left;
// 2, 4, 5, 7: the same mirrored). Any other value leaves the picture as it is.
RgbaPicture oriented(RgbaPicture stored, int exifOrientation);

}  // namespace zenvi::own
