// The letterbox arithmetic of the page, kept apart from the browser calls so it can be tested anywhere.
#include <algorithm>
#include <cmath>

#include "platform/web/web_page.h"

namespace zenvi::platform::web {

CanvasLayout fitCanvas(Vec2 window, Vec2 design, float devicePixelRatio) {
    CanvasLayout layout;
    if (window.x <= 0.0f || window.y <= 0.0f || design.x <= 0.0f || design.y <= 0.0f) return layout;
    const float scale = std::min(window.x / design.x, window.y / design.y);
    layout.width = std::floor(design.x * scale);
    layout.height = std::floor(design.y * scale);
    layout.left = std::floor((window.x - layout.width) * 0.5f);
    layout.top = std::floor((window.y - layout.height) * 0.5f);
    const float ratio = devicePixelRatio > 0.0f ? devicePixelRatio : 1.0f;
    layout.backingWidth = std::max(1, static_cast<int>(std::lround(layout.width * ratio)));
    layout.backingHeight = std::max(1, static_cast<int>(std::lround(layout.height * ratio)));
    return layout;
}

Vec2 pageToDesign(Vec2 page, const CanvasLayout& layout, Vec2 design) {
    if (layout.width <= 0.0f || layout.height <= 0.0f) return {};
    const float x = (page.x - layout.left) / layout.width * design.x;
    const float y = (1.0f - (page.y - layout.top) / layout.height) * design.y;
    return {x, y};
}

}  // namespace zenvi::platform::web
