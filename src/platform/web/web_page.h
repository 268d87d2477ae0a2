// The page around the game: the canvas fitted to the window, pointer and touch input as the one primary
// pointer, and the page's visibility.
#pragma once

#include <optional>

#include "platform/input.h"
#include "platform/math.h"

namespace zenvi::platform::web {

// Where the design screen lies on the page, in CSS pixels, and the canvas's backing size in device pixels.
// A turned canvas is shown a quarter turn clockwise about its centre; left, top, width and height are
// its box before the turn.
struct CanvasLayout {
    float left = 0.0f, top = 0.0f, width = 0.0f, height = 0.0f;
    int backingWidth = 0, backingHeight = 0;
    bool turned = false;
    friend bool operator==(const CanvasLayout&, const CanvasLayout&) = default;
};

// The edges of the window that a notch, rounded corners or a home bar may hide (CSS pixels).
struct SafeInsets {
    float left = 0.0f, top = 0.0f, right = 0.0f, bottom = 0.0f;
};

// The largest box of the design's aspect that fits the window inside its safe insets, centred there
// (letterboxed), with a backing store of that size times the device pixel ratio. When mayTurn, a landscape
// design in a portrait window is turned a quarter so that it fills the window's length instead of a strip
// across it.
CanvasLayout fitCanvas(Vec2 window, Vec2 design, float devicePixelRatio, bool mayTurn = false, SafeInsets safe = {});

// A point of the page (CSS pixels, y down) on the design screen (origin bottom left, y up).
Vec2 pageToDesign(Vec2 page, const CanvasLayout& layout, Vec2 design);

// Listens to the page for the game's lifetime: pointer events on the canvas "zenvi" (the primary pointer
// only; touches come as pointer events too), window resizes, and visibility changes.
class WebPage {
  public:
    WebPage();
    ~WebPage();
    WebPage(const WebPage&) = delete;
    WebPage& operator=(const WebPage&) = delete;

    // Fits the canvas to the window for the design size, when either changed; true when it did. A landscape
    // design in a portrait window is turned, with a short hint to turn the phone; in fullscreen, where the
    // browser can lock the screen to landscape, it is locked instead.
    bool fit(Vec2 design);
    // Paints the page around the canvas in the scene's background colour, so that bars are no black frame.
    void paintSurround(Color background);
    // Hands the pointer events that arrived since the last call to the input, in order.
    void deliverPointer(Input& input, Vec2 design) const;
    // False while the page is hidden (another tab, a locked phone).
    bool visible() const;

  private:
    CanvasLayout layout_;
    Vec2 design_{};
    std::optional<Color> surround_;
};

}  // namespace zenvi::platform::web
