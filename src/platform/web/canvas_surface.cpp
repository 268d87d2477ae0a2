// A canvas's last frame and state, and the area a new frame changes.
#include "platform/web/canvas_surface.h"

#include <utility>

namespace zenvi::platform::web {

std::optional<PixelRect> CanvasSurface::update(DrawList list, const CanvasState& state) {
    if (!state.drawable()) {
        forget();
        return std::nullopt;
    }
    std::optional<PixelRect> area;
    if (!showing_ || state != state_) area = PixelRect{0, 0, state.designWidth, state.designHeight};
    else area = changedArea(shown_, list, state.designWidth, state.designHeight);
    if (area && (area->width <= 0 || area->height <= 0)) area.reset();
    shown_ = std::move(list);
    state_ = state;
    showing_ = true;
    return area;
}

void CanvasSurface::forget() {
    shown_.clear();
    showing_ = false;
}

}  // namespace zenvi::platform::web
