// Bringing each frame into a window's pixels: the letterbox bars, the changed areas scaled, and a veil (a
// fade's translucent colour over everything) laid over them.
#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "platform/frame_scaler.h"
#include "platform/output_painter.h"
#include "platform/raster.h"
#include "platform/texture.h"

namespace zenvi::platform {

// While a veil is there, the frame scaled to the window is kept beside the window's own pixels, so a fade
// costs one pass of table look-ups a frame instead of a repaint of the scene under it. The copy goes as
// soon as the veil does.
class WindowCompositor {
public:
    // What of the output changed: all of it, or these rectangles (top-left origin).
    struct Presented {
        bool whole = false;
        std::vector<PixelRect> areas;
    };

    // `whole` asks for every output pixel (a new window size or design size); otherwise only what the painter
    // changed, and all of the letterbox when the veil came, went or changed. Under a veil the painter paints
    // into the scaled copy instead of the window.
    Presented present(OutputPainter& painter, bool whole, const ChannelMap* veil, bool veilChanged, const Letterbox& box,
                      OutputPixels& out, Pixel barColor);
    // The same for a kept frame and its changed design areas.
    Presented present(const Texture& frame, const std::vector<PixelRect>& changed, bool whole, const ChannelMap* veil,
                      bool veilChanged, const Letterbox& box, OutputPixels& out, Pixel barColor);
    // Whether the scaled copy under a veil is held now.
    bool holdsUnderlay() const { return under_ != nullptr; }

private:
    Presented presentPlain(OutputPainter& painter, bool whole, const Letterbox& box, OutputPixels& out, Pixel barColor);
    OutputPixels underlay(const OutputPixels& out);
    void release() { under_.reset(); }

    // Not cleared when made: every pixel is painted before a veil lets it show, and a new window's first
    // frame should not wait for 2 MB of zeros.
    std::unique_ptr<std::uint32_t[]> under_;
    int underWidth_ = 0;
    int underHeight_ = 0;
};

}  // namespace zenvi::platform
