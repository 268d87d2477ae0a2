// Rows of a frame, to paint into or to scale from: the whole frame, or a band of it held in a small buffer.
#pragma once

#include <cstddef>

#include "platform/math.h"
#include "platform/texture.h"

namespace zenvi::platform {

// The rows [first, end) (counted from the bottom, as textures count them) of a frame of width × height,
// held one after another from `pixels`. Painting and scaling address pixels by their place in the whole
// frame, so a band paints and scales exactly as the whole frame would there.
template <typename P>
struct BasicFrameRows {
    P* pixels = nullptr;  // the first row held
    int width = 0;
    int height = 0;
    int first = 0;
    int end = 0;

    BasicFrameRows() = default;
    BasicFrameRows(P* rowsFrom, int frameWidth, int frameHeight, int firstRow, int endRow)
        : pixels(rowsFrom), width(frameWidth), height(frameHeight), first(firstRow), end(endRow) {}
    // The whole of a texture.
    template <typename T>
        requires requires(T& t) { t.pixels().data(); }
    BasicFrameRows(T& texture)  // NOLINT(google-explicit-constructor): a texture is its own whole frame
        : pixels(texture.pixels().data()), width(texture.width()), height(texture.height()), first(0), end(texture.height()) {}
    operator BasicFrameRows<const P>() const { return {pixels, width, height, first, end}; }  // NOLINT

    P* row(int y) const { return pixels + static_cast<std::size_t>(y - first) * static_cast<std::size_t>(width); }
    PixelRect held() const { return end > first ? PixelRect{0, first, width, end - first} : PixelRect{}; }
};

using PaintTarget = BasicFrameRows<Pixel>;
using FrameRows = BasicFrameRows<const Pixel>;

}  // namespace zenvi::platform
