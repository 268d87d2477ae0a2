// The renderer of the desktop and headless builds: paints each frame into a texture of the design size, or
// for a window band by band straight into the window's pixels.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "platform/band_scaler.h"
#include "platform/draw_list.h"
#include "platform/frame_rows.h"
#include "platform/line_cache.h"
#include "platform/output_painter.h"
#include "platform/renderer.h"
#include "platform/text_fit.h"
#include "platform/text_rasterizer.h"

namespace zenvi::platform {

// Draws the scene's draw list in software at the design resolution, so read-backs and screenshots are
// exact and the same run after run. Only what changed since the last frame is painted again; a frame
// that would look the same costs the building and comparing of its draw list and nothing more.
// A window needs no frame of the design size: it keeps none (keepNoFrame), and paints the changed areas
// band by band straight into the window's pixels.
class SoftwareRenderer final : public Renderer, public OutputPainter {
public:
    // Without a text rasteriser texts are not drawn.
    explicit SoftwareRenderer(std::shared_ptr<TextRasterizer> text = nullptr);

    void draw(Scene& scene) override;
    Texture readPixels(PixelRect rect) override;
    Texture captureScreen() override;
    // Paints into a texture of the frame's size; the screen's frame, its pending and redrawn areas and the
    // draw list the next frame is compared with are left untouched.
    Texture drawOffscreen(DrawList list, const OffscreenFrame& frame) override;

    // With nobody watching (a headless run), a frame's changes are only noted, and painted when pixels are
    // asked for; the pixels are the same as if every frame had been painted.
    void setPaintOnDemand(bool onDemand);

    // For a window, before the first draw: no design-size frame is kept. What changed is painted when the
    // window shows it (paintInto), and read-backs and screenshots paint what they need on demand.
    void keepNoFrame(std::size_t bandPixels = BandScaler::kBandPixels);
    // Paints the whole frame as last drawn into the window's own pixels, handed over while the window waits,
    // ahead of its first showing; that showing, into the same pixels at the same shape, then paints only the
    // changes since (with no frame kept).
    void prepaint(const OutputPixels& out);
    bool hasChanges() const override;
    std::vector<PixelRect> paintInto(const Letterbox& box, OutputPixels& out, bool whole) override;

    // The frame as last painted (with painting on demand, call paintPending() first); empty with no frame kept.
    const Texture& frame() const { return frame_; }
    // Paints what changed since the last painting.
    void paintPending();
    // The pixels painted since the last call (to present them), or nothing when the picture stayed.
    std::optional<PixelRect> takeRedrawnArea();
    // The same as a few rectangles, each painted since the last call; empty when the picture stayed.
    std::vector<PixelRect> takeRedrawnAreas() { return std::exchange(redrawn_, {}); }
    // The draw list of the last frame.
    const DrawList& lastDrawList() const { return last_; }
    // Rendered text lines kept for the frames to come.
    std::size_t cachedLineCount() const { return lines_.size(); }
    // The pixels of `area` as another draw list paints them on a plain background, for tools that compare a
    // frame with and without some of its items; the frame kept for the screen is left as it is.
    Texture paintSeparately(const DrawList& list, PixelRect area, Pixel background);

private:
    // Rows of the frame [first, end).
    struct Band {
        int first;
        int end;
    };
    // Where and how the whole frame was painted ahead.
    struct Prepainted {
        OutputShape shape;
        Letterbox box;
        const std::uint32_t* pixels = nullptr;
        int pitch = 0;
    };
    void paint(const PaintTarget& target, const DrawList& list, PixelRect area, Pixel background);
    void paintAll(const PaintTarget& target, const DrawList& list, PixelRect area, Pixel background);
    void paintText(const PaintTarget& target, const DrawText& text, PixelRect clip);
    PixelRect whole() const { return {0, 0, width_, height_}; }
    // Paints the pending areas into the output, band by band.
    std::vector<PixelRect> paintPendingInto(const Letterbox& box, OutputPixels& out);
    bool prepaintedInto(const Letterbox& box, const OutputPixels& out);

    std::shared_ptr<TextRasterizer> text_;
    bool keepsFrame_ = true;
    int width_ = 0;
    int height_ = 0;
    Texture frame_;
    BandScaler bands_;
    std::optional<Prepainted> prepainted_;
    Texture scratch_;  // where paintSeparately paints, kept to spare an allocation per call
    DrawList last_;
    bool drawn_ = false;
    Pixel background_;
    std::vector<PixelRect> redrawn_;
    bool paintOnDemand_ = false;
    std::vector<PixelRect> pending_;  // changed since the last painting, with painting on demand
    LineCache lines_;
    TextEnlarger enlarger_;
    const Scene* scene_ = nullptr;  // the scene last drawn, to notice a new one
    std::string sceneName_;
};

}  // namespace zenvi::platform
