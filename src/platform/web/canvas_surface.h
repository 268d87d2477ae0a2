// What one canvas shows, so that a new frame repaints only what changed on it.
#pragma once

#include <optional>

#include "platform/draw_list.h"

namespace zenvi::platform::web {

// Everything besides the draw list that decides a canvas's pixels.
struct CanvasState {
    int width = 0;           // the canvas's backing pixels
    int height = 0;
    int designWidth = 0;     // the design screen it shows
    int designHeight = 0;
    Color background = Color::black();
    int fontGeneration = 0;  // counts the page's font loads: measured widths change with them

    bool drawable() const { return width > 0 && height > 0 && designWidth > 0 && designHeight > 0; }
    friend bool operator==(const CanvasState&, const CanvasState&) = default;
};

class CanvasSurface {
public:
    // Takes the frame's list and answers the design pixels to repaint: all of them when the canvas is new
    // to it or its state changed, those of the changed items otherwise, nothing when it already shows this.
    std::optional<PixelRect> update(DrawList list, const CanvasState& state);
    // The list it shows; valid only after an update that was drawn.
    const DrawList& shown() const { return shown_; }
    bool showsAnything() const { return showing_; }
    // Lets go of the list (and the textures it holds); the next update repaints everything.
    void forget();

private:
    DrawList shown_;
    CanvasState state_;
    bool showing_ = false;
};

}  // namespace zenvi::platform::web
