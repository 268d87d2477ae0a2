// The browser's renderer: the draw list painted on the page's canvas "zenvi" through its 2D context.
#pragma once

#include "platform/draw_list.h"
#include "platform/renderer.h"
#include "platform/text_fit.h"
#include "platform/web/canvas_script.h"
#include "platform/web/canvas_surface.h"
#include "platform/web/canvas_text.h"
#include "platform/web/canvas_textures.h"

namespace zenvi::platform::web {

// Paints each frame on the canvas "zenvi" at its backing size (the design screen scaled by the canvas's
// width, y up), repainting only what changed. Read-backs are painted again, on demand, into an offscreen
// canvas of the design size, so they answer in design pixels whatever the display's scale. Texts use the
// page's "DejaVu Sans" faces (regular and bold); a frame drawn before they load is drawn again after.
class CanvasRenderer final : public Renderer {
public:
    CanvasRenderer();
    ~CanvasRenderer() override;
    CanvasRenderer(const CanvasRenderer&) = delete;
    CanvasRenderer& operator=(const CanvasRenderer&) = delete;

    void draw(Scene& scene) override;
    Texture readPixels(PixelRect rect) override;
    Texture captureScreen() override;
    // Painted on the offscreen capture canvas, never on "zenvi"; read-backs repaint that canvas after.
    Texture drawOffscreen(DrawList list, const OffscreenFrame& frame) override;

private:
    void paint(canvas_script::Target target, const DrawList& list, PixelRect area, const CanvasState& state);
    CanvasState captureState() const;
    void noteFonts();

    CanvasTextures textures_;
    MeasureCache measure_;
    TextEnlarger enlarger_;
    CanvasSurface screen_;
    CanvasSurface capture_;
    CanvasState screenState_;
    int fontGeneration_ = 0;
};

}  // namespace zenvi::platform::web
