// The desktop window through SDL2: opening it, pumping its events into the engine's input, presenting frames.
#pragma once

#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/frame_scaler.h"
#include "platform/input.h"
#include "platform/output_painter.h"
#include "platform/raster.h"
#include "platform/services.h"
#include "platform/texture.h"

union SDL_Event;

namespace zenvi::platform::sdl {

struct WindowOptions {
    std::string title = "Zenvi Puzzles";
    bool fullscreen = false;
    int designWidth = 1080;
    int designHeight = 1920;
};

// What a pump of the events found besides pointer input.
struct WindowEvents {
    bool quitRequested = false;  // the close button, or the process was asked to end
    bool needsFullRedraw = false;
    // The last change of focus in the pump: minimised, hidden or another window active, or back.
    std::optional<FocusChange> focus;
    // Files dropped onto the window, in the order they came.
    std::vector<std::string> droppedFiles;
};

// Owns SDL's video for as long as it lives. Presents through the window's own surface with SDL's
// software path, which starts fastest and costs least on machines without a GPU.
class SdlWindow {
public:
    // Whether the environment names a display at all (X11, Wayland, or a driver asked for by name).
    static bool displayConfigured();
    // The one-line reason given when it names none.
    static constexpr const char* kNoDisplayConfigured =
        "no display available (neither DISPLAY nor WAYLAND_DISPLAY is set); use --headless to run without a window";
    // Opens the window; nothing, and a one-line reason, when there is no display.
    static std::unique_ptr<SdlWindow> open(const WindowOptions& options, std::string* error);
    // Takes in what the display sent (the window mapped, shown, exposed) for the next pump to hand over,
    // leaving the window's pixels and size alone: done while the first frame is painted into them elsewhere.
    void takeInEvents();
    ~SdlWindow();
    SdlWindow(const SdlWindow&) = delete;
    SdlWindow& operator=(const SdlWindow&) = delete;

    // Moves pending events into the input (mouse and the first finger as the primary pointer, in design
    // pixels; keys and game controllers by name), toggles fullscreen on F11 (Escape leaves it), and
    // reports a close.
    WindowEvents pumpEvents(Input& input);
    // Sleeps until an event is queued or the deadline has passed, leaving the event for the next pump; true if
    // one came (or a wake-up).
    bool waitForEvents(std::chrono::steady_clock::time_point deadline);
    // Ends a wait from any thread.
    static void wakeUp();
    // Shows what the painter changed (everything after a resize, an exposure or a new design size), under the
    // veil when there is one; `veilChanged` when it came, went or changed since the last frame.
    void present(OutputPainter& painter, const ChannelMap* veil = nullptr, bool veilChanged = false);
    // The window's own pixels as they are now, to paint ahead of the first showing while this thread waits
    // and touches no SDL; nothing when SDL gives no surface of 32-bit pixels that can be written unlocked.
    std::optional<OutputPixels> outputPixels() const;
    // A new design size (a portrait or landscape scene): the window turns to match unless fullscreen, at the
    // size the player last gave that orientation, its top-left corner where it was.
    void setDesignSize(int width, int height);
    // The picture the desktop shows for the window (rows from the bottom, as every texture).
    void setIcon(const Texture& icon);
    bool isFullscreen() const;
    void toggleFullscreen();

    struct State;
    class Key {
        friend class SdlWindow;
        Key() = default;
    };
    SdlWindow(Key, std::unique_ptr<State> state);

private:
    void windowEvent(std::uint8_t kind, WindowEvents& result);
    bool isPointerRelease(const SDL_Event& event) const;
    void handleEvent(const SDL_Event& event, Input& input, WindowEvents& result);
    void fingerEvent(const SDL_Event& event, Input& input);
    void secondFingerEvent(const SDL_Event& event, Vec2 at, Input& input);
    void pinchTo(Vec2 primary, Vec2 second, Input& input);
    Letterbox letterbox() const;
    Vec2 toDesign(float windowX, float windowY) const;
    std::unique_ptr<State> state_;
};

}  // namespace zenvi::platform::sdl
