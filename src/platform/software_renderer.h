// The renderer of the desktop and headless builds: paints each frame into a texture of the design size, or
// for a window band by band straight into the window's pixels.
#pragma once

#include <memory>
#include <optional>
#include <span>
#include <string>
#include <utility>
#include <vector>

#include "platform/band_scaler.h"
#include "platform/draw_list.h"
#include "platform/frame_rows.h"
#include "platform/line_cache.h"
#include "platform/output_painter.h"
#include "platform/paint_workers.h"
#include "platform/raster.h"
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

    // In a window, the veils laid over everything last (a fade's translucent colour over the whole screen)
    // are kept out of the frame and given as one map of the channels, to be laid over the window's pixels:
    // a fade then repaints nothing of the scene under it. Screenshots and read-backs still include them.
    void setVeilsApart(bool apart);
    // The veils over the last frame drawn, when they are kept apart and there are any.
    const std::optional<ChannelMap>& veil() const { return veil_; }
    // Whether the veil came, went or changed since the last call.
    bool takeVeilChanged() { return std::exchange(veilChanged_, false); }
    // Paints the whole frame as last drawn into the window's own pixels, handed over while the window waits,
    // ahead of its first showing; that showing, into the same pixels at the same shape, then paints only the
    // changes since (with no frame kept).
    void prepaint(const OutputPixels& out);
    // While those pixels are not there yet, what painting the frame as last drawn needs whatever the window's
    // size: its texts rendered (most of a first painting's time) and the painting threads started.
    void prepareToPaint();
    bool hasChanges() const override;
    std::vector<PixelRect> paintInto(const Letterbox& box, OutputPixels& out, bool whole) override;

    // The frame as last painted (with painting on demand, call paintPending() first); without the veil
    // when it is kept apart; empty with no frame kept.
    const Texture& frame() const { return frame_; }
    // Paints what changed since the last painting.
    void paintPending();
    // Paints at most about `pixels` of what changed, the rest left for later frames.
    void paintSome(long long pixels);
    // The pixels painted since the last call (to present them), or nothing when the picture stayed.
    std::optional<PixelRect> takeRedrawnArea();
    // The same as a few rectangles, each painted since the last call; empty when the picture stayed.
    std::vector<PixelRect> takeRedrawnAreas() { return std::exchange(redrawn_, {}); }
    // The draw list of the last frame.
    const DrawList& lastDrawList() const { return last_; }
    // How many threads beside the drawing one share the painting of a large area (by default one fewer than
    // the machine's cores, at most three).
    void setPaintHelpers(unsigned helpers) { workers_ = std::make_unique<PaintWorkers>(helpers); }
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
    // A list's texts as the quads of their rendered lines, made on the drawing thread (the font and the line
    // cache are its own), so that other threads can paint them; by the items' places in the list.
    struct PreparedTexts {
        const DrawItem* first = nullptr;
        std::vector<std::vector<DrawQuad>> quads;
    };
    void paint(const PaintTarget& target, const DrawList& list, PixelRect area, Pixel background,
               const PreparedTexts* texts = nullptr);
    void paintAll(const PaintTarget& target, std::span<const DrawItem> list, PixelRect area, Pixel background,
                  const PreparedTexts* texts);
    std::vector<DrawQuad> textQuads(const DrawText& text);
    // The pixels an item may paint: a text's lines, often far less than its bounds (a title's box spans the
    // screen, and a font size of margin is left around it).
    PixelRect paintedBounds(const DrawItem& item, int width, int height);
    PreparedTexts prepareTexts(const DrawList& list, const std::vector<PixelRect>& areas);
    PixelRect whole() const { return {0, 0, width_, height_}; }
    // Takes at most about `pixels` of the pending areas, in whole rows, off the pending ones.
    std::vector<PixelRect> takePending(long long pixels);
    // The painting threads, made the first time an area this large is painted; none for a smaller one.
    PaintWorkers* workersFor(long long pixels);
    // Paints these areas of the frame, a large lot shared among the painting threads.
    void paintAreas(const std::vector<PixelRect>& areas);
    // Paints these areas into the output, band by band, a large one shared among the painting threads.
    std::vector<PixelRect> paintAreasInto(const std::vector<PixelRect>& areas, const Letterbox& box, OutputPixels& out);
    // The frame with the veil kept apart laid over it, as painting the veils into it would have made it.
    Texture veiled(Texture pixels) const;
    bool prepaintedInto(const Letterbox& box, const OutputPixels& out);

    std::shared_ptr<TextRasterizer> text_;
    bool keepsFrame_ = true;
    int width_ = 0;
    int height_ = 0;
    Texture frame_;
    BandScaler bands_;
    std::optional<Prepainted> prepainted_;
    std::optional<PreparedTexts> readied_;  // the whole last frame's texts, readied before it is painted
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
    std::unique_ptr<PaintWorkers> workers_;
    bool veilsApart_ = false;
    std::optional<ChannelMap> veil_;
    bool veilChanged_ = false;
};

}  // namespace zenvi::platform
