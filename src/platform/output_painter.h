// What a window asks of the renderer when it shows a frame: the changed pixels, straight into its own.
#pragma once

#include <vector>

#include "platform/frame_scaler.h"

namespace zenvi::platform {

// The size of a window's pixels and where red, green and blue sit in each word.
struct OutputShape {
    int width = 0;
    int height = 0;
    int redShift = 16;
    int greenShift = 8;
    int blueShift = 0;
    friend bool operator==(const OutputShape&, const OutputShape&) = default;
};

inline OutputShape shapeOf(const OutputPixels& out) { return {out.width, out.height, out.redShift, out.greenShift, out.blueShift}; }

class OutputPainter {
public:
    virtual ~OutputPainter() = default;
    // Whether anything changed since the output was last painted.
    virtual bool hasChanges() const = 0;
    // Paints what changed (all of the frame when `whole`) into the output through the letterbox, bars aside,
    // and answers the output rectangles written.
    virtual std::vector<PixelRect> paintInto(const Letterbox& box, OutputPixels& out, bool whole) = 0;
};

}  // namespace zenvi::platform
