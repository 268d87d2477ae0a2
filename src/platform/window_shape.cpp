// The window's remembered sizes and its kept place.
#include "platform/window_shape.h"

#include <algorithm>

namespace zenvi::platform {

// Keeps one optional size per orientation and clamps a window's position to the display; a size
// without positive width and height is ignored, so the earlier one stays.
void OrientationSizes::remember(bool landscape, WindowSize size) {
    if (size.width <= 0 || size.height <= 0) return;
    (landscape ? landscape_ : portrait_) = size;
}

WindowSize OrientationSizes::sizeFor(bool landscape, WindowSize fallback) const {
    const std::optional<WindowSize>& kept = landscape ? landscape_ : portrait_;
    return kept.value_or(fallback);
}

WindowPlace keptPlace(WindowPlace current, WindowSize size, const DisplayArea& display) {
    if (display.width <= 0 || display.height <= 0) return current;
    const auto within = [](int at, int length, int start, int room) {
        // On a display from 0 to 1920, an 800 wide window at 1500 moves to 1120. One 2500 wide
        // gives -580, which max lifts to 0.
        return std::max(start, std::min(at, start + room - length));
    };
    return {within(current.x, size.width, display.x, display.width),
            within(current.y, size.height, display.y, display.height)};
}

}  // namespace zenvi::platform
