// Fitting the design-size frame into a window: letterboxing, scaling the pixels, and mapping the pointer.
#pragma once

#include <cstdint>
#include <memory>

#include "platform/frame_rows.h"
#include "platform/math.h"
#include "platform/texture.h"

namespace zenvi::platform {

// Where the frame sits in the output, in output pixels (origin top-left, y down, as windows count).
struct Letterbox {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;
    float scale = 1.0f;  // output pixels per design pixel
    friend bool operator==(Letterbox, Letterbox) = default;
};

// The largest centred placement of the design size that keeps its proportions.
Letterbox fitLetterbox(int designWidth, int designHeight, int outputWidth, int outputHeight);

// An output pixel position (top-left origin) as a design screen point (bottom-left origin, y up).
Vec2 outputToDesign(const Letterbox& box, int designHeight, float outputX, float outputY);

// 32-bit output pixels; the shifts say where red, green and blue sit in each word.
struct OutputPixels {
    std::uint32_t* pixels = nullptr;
    int width = 0;
    int height = 0;
    int pitch = 0;  // in pixels
    int redShift = 16;
    int greenShift = 8;
    int blueShift = 0;
};

// The output pixels (top-left origin) that the scaling of a changed area of the frame writes: the area's
// pixels and one more around them for the filters' reach, inside the letterbox and the output.
PixelRect outputAreaOf(PixelRect changed, const Letterbox& box, int designHeight, const OutputPixels& out);

// The design pixels (rows from the bottom) that scaling writes those output pixels from: a band holding them
// scales as the whole frame does.
PixelRect designAreaRead(PixelRect outputArea, const Letterbox& box, int designWidth, int designHeight);

// Writes the output pixels of `area` from the frame's rows, which must hold the design pixels they read.
void scaleArea(const FrameRows& frame, PixelRect area, const Letterbox& box, OutputPixels& out);

// The scaling of one output area, worked out once (which design columns each output column reads) for all
// the bands of rows it is written from.
class AreaScaler {
public:
    AreaScaler(PixelRect area, const Letterbox& box, int designWidth);
    ~AreaScaler();
    AreaScaler(const AreaScaler&) = delete;
    AreaScaler& operator=(const AreaScaler&) = delete;
    // Writes the area's output rows [first, end) from the frame's rows, which must hold the design rows they read.
    void scaleRows(const FrameRows& frame, int first, int end, OutputPixels& out);

private:
    struct Columns;
    PixelRect area_;
    Letterbox box_;
    std::unique_ptr<Columns> columns_;
};

// Scales the part of the frame inside `changed` (design pixels) into the output: area-averaged when
// shrinking, bilinear when growing. Returns the output rectangle written (top-left origin).
PixelRect scaleIntoOutput(const Texture& frame, PixelRect changed, const Letterbox& box, OutputPixels& out);

// Paints the bars around the letterbox.
void fillOutsideLetterbox(const Letterbox& box, OutputPixels& out, Pixel color);

}  // namespace zenvi::platform
