// The frame the player moves and zooms over a photo: which part of it becomes the puzzle's picture.
#pragma once

#include "own/own_grid.h"
#include "own/rgba_picture.h"

namespace zenvi::own {

// In source pixels from the top left; always of the grid's picture aspect and inside the source.
struct CropFrame {
    float x = 0, y = 0, width = 0, height = 0;
    friend bool operator==(const CropFrame&, const CropFrame&) = default;
};

// However far the player zooms in, the frame's shorter side keeps this many source pixels (or all the
// largest frame has, for a source that small), so tiles never become a blur of a few pixels.
inline constexpr float kSmallestCropSide = 96.0f;

// The largest frame of the grid's shape, centred.
CropFrame largestCentredCrop(int sourceWidth, int sourceHeight, OwnGrid grid);
// Moved by (dx, dy) source pixels, stopping at the picture's edges.
CropFrame panCrop(CropFrame frame, float dx, float dy, int sourceWidth, int sourceHeight);
// Zoomed in by `factor` (2 shows half as much across, 0.5 twice as much) about the source point
// (aboutX, aboutY), which stays where it was in the frame as far as the edges allow; the size stays
// between the smallest and the largest frame and the aspect is kept.
CropFrame zoomCrop(CropFrame frame, float factor, float aboutX, float aboutY, int sourceWidth,
                   int sourceHeight);
// The framed part of the source at the grid's picture size, each pixel the area average of what it covers,
// laid over white so that the puzzle's picture is opaque.
RgbaPicture cropAndScale(const RgbaPicture& source, CropFrame frame, OwnGrid grid);

}  // namespace zenvi::own
