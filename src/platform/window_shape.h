// The desktop window's shape across portrait and landscape scenes: the size the player gave each
// orientation, and a place for the turned window that keeps it where it was.
#pragma once

#include <optional>

namespace zenvi::platform {

// A window's size or position in the desktop's points.
struct WindowSize {
    int width = 0;
    int height = 0;
    friend bool operator==(WindowSize, WindowSize) = default;
};
struct WindowPlace {
    int x = 0;
    int y = 0;
    friend bool operator==(WindowPlace, WindowPlace) = default;
};
// The part of the display a window may use.
struct DisplayArea {
    int x = 0, y = 0, width = 0, height = 0;
};

// Remembers, for portrait and for landscape scenes, the last size the window had while showing one.
class OrientationSizes {
public:
    // The window now has this size while showing a scene of that orientation.
    void remember(bool landscape, WindowSize size);
    // The size to give the window for a scene of that orientation: the one remembered, else the fallback.
    WindowSize sizeFor(bool landscape, WindowSize fallback) const;

private:
    std::optional<WindowSize> portrait_;
    std::optional<WindowSize> landscape_;
};

// Where a window of the new size goes: its top-left corner stays, moved in only as far as it takes to
// keep the window on the display (the top-left first when it is larger than the display).
WindowPlace keptPlace(WindowPlace current, WindowSize size, const DisplayArea& display);

}  // namespace zenvi::platform
