// The page's listeners live in JavaScript; the game takes what they queued once a frame.
#include "platform/web/web_page.h"

#include <emscripten.h>

#include <algorithm>
#include <cmath>

namespace zenvi::platform::web {
namespace {

enum PointerKind { kNone = 0, kPress = 1, kMove = 2, kRelease = 3 };

// Queues the primary pointer's events of the canvas, and keeps the visibility; touch scrolling and the
// context menu stay off the canvas so that drags and long presses reach the game.
EM_JS(void, zenvi_page_listen, (), {
    const z = (Module.zenvi = Module.zenvi || {});
    z.pointerQueue = [];
    z.hidden = document.hidden;
    const canvas = document.getElementById("zenvi");
    const push = (kind, e) => {
        if (!e.isPrimary) return;
        e.preventDefault();
        z.pointerQueue.push([kind, e.clientX, e.clientY]);
    };
    // The wheel and a pinch of two fingers zoom, as factors about a point of the page.
    z.zoomQueue = [];
    const fingers = new Map();
    const spread = () => {
        const p = [...fingers.values()];
        return p.length === 2 ? Math.hypot(p[0][0] - p[1][0], p[0][1] - p[1][1]) : 0;
    };
    const follow = (e) => {
        if (!fingers.has(e.pointerId)) return;
        const before = spread();
        fingers.set(e.pointerId, [e.clientX, e.clientY]);
        const now = spread();
        if (before > 1 && now > 1) {
            const p = [...fingers.values()];
            z.zoomQueue.push([now / before, (p[0][0] + p[1][0]) / 2, (p[0][1] + p[1][1]) / 2]);
        }
    };
    canvas.addEventListener("wheel", (e) => {
        e.preventDefault();
        if (e.deltaY !== 0) z.zoomQueue.push([Math.pow(1.1, e.deltaY < 0 ? 1 : -1), e.clientX, e.clientY]);
    }, {passive: false});
    canvas.addEventListener("pointerdown", (e) => {
        if (canvas.setPointerCapture) canvas.setPointerCapture(e.pointerId);
        if (e.pointerType === "touch") fingers.set(e.pointerId, [e.clientX, e.clientY]);
        push(1, e);
    });
    canvas.addEventListener("pointermove", (e) => { follow(e); push(2, e); });
    canvas.addEventListener("pointerup", (e) => { fingers.delete(e.pointerId); push(3, e); });
    canvas.addEventListener("pointercancel", (e) => { fingers.delete(e.pointerId); push(3, e); });
    canvas.addEventListener("contextmenu", (e) => e.preventDefault());
    document.addEventListener("visibilitychange", () => { z.hidden = document.hidden; });
    // The safe areas change only with the window (a turn of the phone, a bar shown), so they are read then,
    // not every frame.
    z.safeArea = [0, 0, 0, 0];
    const probe = document.getElementById("safe-area");
    const readSafeArea = () => {
        if (!probe) return;
        const style = getComputedStyle(probe);
        z.safeArea = [style.paddingLeft, style.paddingTop, style.paddingRight, style.paddingBottom].map(
            (value) => parseFloat(value) || 0);
    };
    readSafeArea();
    window.addEventListener("resize", readSafeArea);
    window.addEventListener("orientationchange", readSafeArea);
});

EM_JS(float, zenvi_page_safe_inset, (int edge), { return Module.zenvi.safeArea[edge]; });

EM_JS(int, zenvi_page_peek_kind, (), {
    const q = Module.zenvi.pointerQueue;
    return q.length ? q[0][0] : 0;
});

// Takes the first queued event: its kind, and its page position into x and y.
EM_JS(int, zenvi_page_take_event, (float* x, float* y), {
    const e = Module.zenvi.pointerQueue.shift();
    if (!e) return 0;
    HEAPF32[x >> 2] = e[1];
    HEAPF32[y >> 2] = e[2];
    return e[0];
});

EM_JS(int, zenvi_page_take_zoom, (float* factor, float* x, float* y), {
    const e = Module.zenvi.zoomQueue.shift();
    if (!e) return 0;
    HEAPF32[factor >> 2] = e[0];
    HEAPF32[x >> 2] = e[1];
    HEAPF32[y >> 2] = e[2];
    return 1;
});

EM_JS(int, zenvi_page_hidden, (), { return Module.zenvi.hidden ? 1 : 0; });

EM_JS(float, zenvi_page_window_width, (), { return window.innerWidth; });
EM_JS(float, zenvi_page_window_height, (), { return window.innerHeight; });
EM_JS(float, zenvi_page_pixel_ratio, (), { return window.devicePixelRatio || 1; });

EM_JS(void, zenvi_page_place_canvas, (float left, float top, float width, float height, int backingWidth,
                                      int backingHeight, int turned),
      {
          const canvas = document.getElementById("zenvi");
          canvas.style.left = left + "px";
          canvas.style.top = top + "px";
          canvas.style.width = width + "px";
          canvas.style.height = height + "px";
          canvas.style.transform = turned ? "rotate(90deg)" : "";
          // The hint shows for a few seconds each time the view turns, upright for a phone held as it is.
          const hint = document.getElementById("turn-hint");
          if (hint) {
              clearTimeout(hint.fadeTimer);
              hint.classList.toggle("shown", !!turned);
              if (turned) hint.fadeTimer = setTimeout(() => hint.classList.remove("shown"), 4000);
          }
          // Setting a canvas's size clears it, so only a real change does.
          if (canvas.width != backingWidth) canvas.width = backingWidth;
          if (canvas.height != backingHeight) canvas.height = backingHeight;
      });

// In fullscreen the browser may lock the screen to landscape for a landscape scene, which then needs no
// turn; it is asked again whenever fullscreen starts, and the lock let go for a portrait scene.
EM_JS(void, zenvi_page_want_landscape, (int landscape), {
    const z = Module.zenvi;
    const wanted = !!landscape;
    const ask = () => {
        const orientation = screen.orientation;
        if (!document.fullscreenElement || !orientation || !orientation.lock) return;
        if (z.wantLandscape) orientation.lock("landscape").catch(() => {});
        else if (orientation.unlock) orientation.unlock();
    };
    if (!z.orientationListening) {
        z.orientationListening = true;
        document.addEventListener("fullscreenchange", ask);
    }
    if (z.wantLandscape === wanted) return;
    z.wantLandscape = wanted;
    ask();
});

EM_JS(void, zenvi_page_paint_surround, (int red, int green, int blue), {
    document.body.style.background = "rgb(" + red + "," + green + "," + blue + ")";
    document.documentElement.style.background = document.body.style.background;
});

int channel(float value) { return static_cast<int>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f)); }

}  // namespace

WebPage::WebPage() { zenvi_page_listen(); }

WebPage::~WebPage() = default;

bool WebPage::fit(Vec2 design) {
    if (design != design_) zenvi_page_want_landscape(design.x > design.y ? 1 : 0);
    const SafeInsets safe{zenvi_page_safe_inset(0), zenvi_page_safe_inset(1), zenvi_page_safe_inset(2),
                          zenvi_page_safe_inset(3)};
    const CanvasLayout layout = fitCanvas({zenvi_page_window_width(), zenvi_page_window_height()}, design,
                                          zenvi_page_pixel_ratio(), true, safe);
    if (layout == layout_ && design == design_) return false;
    layout_ = layout;
    design_ = design;
    zenvi_page_place_canvas(layout.left, layout.top, layout.width, layout.height, layout.backingWidth,
                            layout.backingHeight, layout.turned ? 1 : 0);
    return true;
}

void WebPage::paintSurround(Color background) {
    if (surround_ == background) return;
    surround_ = background;
    zenvi_page_paint_surround(channel(background.r), channel(background.g), channel(background.b));
}

void WebPage::deliverPointer(Input& input, Vec2 design) const {
    for (int kind = zenvi_page_peek_kind(); kind != kNone; kind = zenvi_page_peek_kind()) {
        float x = 0.0f, y = 0.0f;
        // A release right after a press waits for the next frame, so the press is seen as one.
        if (kind == kRelease && input.pointerDownThisFrame()) return;
        zenvi_page_take_event(&x, &y);
        const Vec2 at = pageToDesign({x, y}, layout_, design);
        if (kind == kPress) input.pressPointer(at);
        if (kind == kMove) input.movePointer(at);
        if (kind == kRelease) input.releasePointer(at);
    }
    float factor = 1.0f, x = 0.0f, y = 0.0f;
    while (zenvi_page_take_zoom(&factor, &x, &y) != 0) input.zoomBy(factor, pageToDesign({x, y}, layout_, design));
}

bool WebPage::visible() const { return zenvi_page_hidden() == 0; }

}  // namespace zenvi::platform::web
