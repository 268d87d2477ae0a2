// One frame's drawing for the page's canvas, as one buffer of numbers and the lines of text it names, so
// that the page draws a whole frame in one call.
#pragma once

#include <string>
#include <vector>

#include "platform/draw_list.h"
#include "platform/web/canvas_surface.h"
#include "platform/web/canvas_text.h"
#include "platform/web/canvas_textures.h"

namespace zenvi::platform::web {

// Each command is its code and then its numbers. Points are canvas pixels (x right, y down); a transform is
// the canvas's (a, b, c, d, e, f); colours are bytes 0..255 and an alpha 0..1.
enum class CanvasOp : int {
    // x, y, width, height, r, g, b: clips the rest of the batch to the rectangle and fills it.
    Clear = 1,
    // texture id, source x, y, width, height (texture pixels, rows from the bottom as uploaded), transform
    // (of the source rectangle drawn at the origin), alpha, smoothing (0 when each texel lands on a pixel).
    Image = 2,
    // r, g, b, alpha, then the four corners x, y.
    Fill = 3,
    // line index, pixel size, bold (0 or 1), transform (of the line drawn from the origin on its baseline),
    // r, g, b, alpha.
    Text = 4,
};

// The canvas as the page sized it, showing the design screen scaled by its width, y flipped.
struct CanvasView {
    int width = 0;
    int height = 0;
    int designWidth = 0;
    int designHeight = 0;
    float scale = 1.0f;  // canvas pixels per design pixel

    static CanvasView of(const CanvasState& state);
    Vec2 toCanvas(Vec2 design) const { return {design.x * scale, (static_cast<float>(designHeight) - design.y) * scale}; }
};

struct CanvasBatch {
    std::vector<float> numbers;
    std::string texts;  // the lines of the Text commands, each ended by a NUL
};

// The canvas pixels that cover a rectangle of design pixels, one more on each side for smoothed edges,
// reaching the canvas's edge where the rectangle reaches the design screen's.
PixelRect canvasArea(PixelRect designArea, const CanvasView& view);

// The drawing that repaints the area (design pixels) of the canvas: a Clear of its canvas pixels to the
// state's background, then the list's items that reach it, in order. Notes on the textures what the page
// must upload first.
CanvasBatch buildCanvasBatch(const DrawList& list, PixelRect designArea, const CanvasState& state, CanvasTextures& textures,
                             TextMeasure& measure);

}  // namespace zenvi::platform::web
