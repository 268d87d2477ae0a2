// The letterbox arithmetic of the page, kept apart from the browser calls so it can be tested anywhere.
#include <algorithm>
#include <cmath>

#include "platform/web/web_page.h"

namespace zenvi::platform::web {

CanvasLayout fitCanvas(Vec2 whole, Vec2 design, float devicePixelRatio, bool mayTurn, SafeInsets safe) {
    CanvasLayout layout;
    // Insets that leave no room (a page of a few pixels) are ignored rather than hiding the game.
    const Vec2 inside{whole.x - std::max(0.0f, safe.left) - std::max(0.0f, safe.right),
                      whole.y - std::max(0.0f, safe.top) - std::max(0.0f, safe.bottom)};
    const bool roomy = inside.x > 0.0f && inside.y > 0.0f;
    const Vec2 window = roomy ? inside : whole;
    const Vec2 corner = roomy ? Vec2{std::max(0.0f, safe.left), std::max(0.0f, safe.top)} : Vec2{};
    if (window.x <= 0.0f || window.y <= 0.0f || design.x <= 0.0f || design.y <= 0.0f) return layout;
    layout.turned = mayTurn && design.x > design.y && window.y > window.x;
    // Turned, the design's width lies along the window's height.
    const Vec2 room = layout.turned ? Vec2{window.y, window.x} : window;
    const float scale = std::min(room.x / design.x, room.y / design.y);
    layout.width = std::floor(design.x * scale);
    layout.height = std::floor(design.y * scale);
    layout.left = corner.x + std::floor((window.x - layout.width) * 0.5f);
    layout.top = corner.y + std::floor((window.y - layout.height) * 0.5f);
    const float ratio = devicePixelRatio > 0.0f ? devicePixelRatio : 1.0f;
    layout.backingWidth = std::max(1, static_cast<int>(std::lround(layout.width * ratio)));
    layout.backingHeight = std::max(1, static_cast<int>(std::lround(layout.height * ratio)));
    return layout;
}

Vec2 pageToDesign(Vec2 page, const CanvasLayout& layout, Vec2 design) {
    if (layout.width <= 0.0f || layout.height <= 0.0f) return {};
    Vec2 inBox{page.x - layout.left, page.y - layout.top};  // from the box's top-left corner, y down
    if (layout.turned) {
        // Undo the quarter turn clockwise about the centre: the box's top edge lies along the page's right.
        const Vec2 centre{layout.left + layout.width * 0.5f, layout.top + layout.height * 0.5f};
        inBox = {page.y - centre.y + layout.width * 0.5f, centre.x - page.x + layout.height * 0.5f};
    }
    return {inBox.x / layout.width * design.x, (1.0f - inBox.y / layout.height) * design.y};
}

}  // namespace zenvi::platform::web
