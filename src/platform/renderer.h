// What the engine asks of a backend's drawing: draw the scene each frame, and read back what it drew.
#pragma once

#include <algorithm>

#include "platform/draw_list.h"
#include "platform/math.h"
#include "platform/texture.h"

namespace zenvi::platform {

class Scene;

// A frame of its own that is never shown: its size, the colour it is cleared to and the factor texts are
// enlarged by, as the screen's frame would have them.
struct OffscreenFrame {
    int width = 0;
    int height = 0;
    Color background = Color::black();
    float textEnlargement = 1.0f;
};

// A renderer draws the world (sprites through the main camera) and then the canvases above it. It finds
// the screen through the scene's engine. The read-backs answer for the frame drawn last.
class Renderer {
public:
    virtual ~Renderer() = default;

    // Draws the scene; the engine calls it once per frame, after the frame steps and before the
    // end-of-frame routines.
    virtual void draw(Scene& scene) = 0;
    // A copy of a rectangle of screen pixels (rows from the bottom). Parts of the rectangle off the
    // screen are transparent; a rectangle with no area gives an empty texture. A renderer that keeps
    // no pixels answers with transparent ones.
    virtual Texture readPixels(PixelRect rect);
    // The whole frame; empty before anything was drawn, or from a renderer that keeps no frame.
    virtual Texture captureScreen() { return {}; }
    // Paints a draw list (in the frame's pixels, origin bottom-left) into a frame of its own and answers
    // its pixels, leaving the screen and what the next frame presents as they are. No area gives an empty
    // texture; a renderer that keeps no pixels answers with transparent ones.
    virtual Texture drawOffscreen(DrawList list, const OffscreenFrame& frame);
};

// The rectangle of a frame, as readPixels answers it: pixels of the frame inside it, transparent
// elsewhere. A software renderer keeps its frame as a texture and answers through this.
inline Texture copyPixels(const Texture& frame, PixelRect rect) {
    if (rect.width <= 0 || rect.height <= 0) return {};
    Texture out(rect.width, rect.height);
    const int firstX = std::max(rect.x, 0);
    const int endX = std::min(rect.x + rect.width, frame.width());
    const int firstY = std::max(rect.y, 0);
    const int endY = std::min(rect.y + rect.height, frame.height());
    if (firstX >= endX) return out;
    for (int y = firstY; y < endY; ++y) {
        const Pixel* from = frame.pixels().data() + static_cast<std::size_t>(y) * frame.width() + firstX;
        std::copy(from, from + (endX - firstX),
                  out.pixels().data() + static_cast<std::size_t>(y - rect.y) * rect.width + (firstX - rect.x));
    }
    return out;
}

inline Texture Renderer::readPixels(PixelRect rect) { return copyPixels(Texture{}, rect); }

inline Texture Renderer::drawOffscreen(DrawList, const OffscreenFrame& frame) {
    return copyPixels(Texture{}, {0, 0, frame.width, frame.height});
}

}  // namespace zenvi::platform
