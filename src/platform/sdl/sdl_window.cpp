// SDL2 window: software presentation through the window surface, pointer events; keys and pads go to SdlKeys.
#include "platform/sdl/sdl_window.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <utility>

#include "platform/sdl/sdl_keys.h"
#include "platform/sdl/sdl_subsystems.h"
#include "platform/window_compositor.h"
#include "platform/window_shape.h"

namespace zenvi::platform::sdl {

namespace {

constexpr Pixel kBarColor{12, 14, 22, 255};
constexpr float kWheelNotchZoom = 1.1f;  // one wheel notch closer

float distance(Vec2 a, Vec2 b) { return std::hypot(a.x - b.x, a.y - b.y); }

// Half the design size suits a desktop; smaller screens get 90 % of their usable height or width.
void windowSizeFor(int designWidth, int designHeight, int& width, int& height) {
    width = designWidth / 2;
    height = designHeight / 2;
    SDL_Rect usable{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) return;
    const float fit = std::min({1.0f, usable.w * 0.9f / static_cast<float>(width), usable.h * 0.9f / static_cast<float>(height)});
    width = std::max(1, static_cast<int>(static_cast<float>(width) * fit));
    height = std::max(1, static_cast<int>(static_cast<float>(height) * fit));
}

// Ctrl+V in a text field types what the clipboard holds (a path copied from a file manager).
void pasteText(Input& input) {
    char* text = SDL_GetClipboardText();
    if (text) input.typeText(text);
    SDL_free(text);
}

// The keys the game reads that also type a character into a text field.
bool typesText(SDL_Keycode key) { return key == SDLK_SPACE || key == SDLK_h || key == SDLK_p; }

}  // namespace

struct SdlWindow::State {
    SDL_Window* window = nullptr;
    int designWidth = 0;
    int designHeight = 0;
    bool needsFull = true;
    bool frameShown = false;  // a whole frame has been sent to the display
    bool smallestSizeSet = false;
    SDL_FingerID primaryFinger = 0;
    bool fingerDown = false;
    // A second finger down with the first makes a pinch: the change of their distance zooms.
    std::optional<SDL_FingerID> secondFinger;
    Vec2 primaryAt{};
    Vec2 secondAt{};
    OrientationSizes sizes;
    std::optional<SDL_Event> heldRelease;
    std::unique_ptr<SdlKeys> keys;
    bool textInput = false;  // SDL's text input (and an input method's window) runs only while a field is open
    WindowCompositor compositor;

    ~State() {
        keys.reset();
        if (window) SDL_DestroyWindow(window);
        stopSubsystems(SDL_INIT_VIDEO);
    }
};

bool SdlWindow::displayConfigured() {
    return SDL_getenv("DISPLAY") || SDL_getenv("WAYLAND_DISPLAY") || SDL_getenv("SDL_VIDEODRIVER");
}

std::unique_ptr<SdlWindow> SdlWindow::open(const WindowOptions& options, std::string* error) {
    // The software framebuffer starts in a third of the time of the OpenGL path and holds far less memory.
    if (!displayConfigured()) {
        if (error) *error = kNoDisplayConfigured;
        return nullptr;
    }
    // Only the display the environment names is tried, so a missing one fails at once and quietly.
    if (!SDL_getenv("SDL_VIDEODRIVER")) SDL_SetHint(SDL_HINT_VIDEODRIVER, SDL_getenv("WAYLAND_DISPLAY") ? "wayland,x11" : "x11");
    SDL_SetHint(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    if (!startSubsystems(SDL_INIT_VIDEO | SDL_INIT_EVENTS)) {
        if (error) *error = std::string("no display available (") + SDL_GetError() + "); use --headless to run without a window";
        return nullptr;
    }
    // Without a display SDL falls back to drivers that show nothing; that is no window for a player.
    const std::string driver = SDL_GetCurrentVideoDriver() ? SDL_GetCurrentVideoDriver() : "";
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    if ((driver == "offscreen" || driver == "dummy") && !(asked && driver == asked)) {
        stopSubsystems(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
        if (error) *error = "no display available; use --headless to run without a window";
        return nullptr;
    }
    auto state = std::make_unique<State>();
    state->designWidth = options.designWidth;
    state->designHeight = options.designHeight;
    int width = 0, height = 0;
    windowSizeFor(options.designWidth, options.designHeight, width, height);
    Uint32 flags = SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    if (options.fullscreen) flags |= SDL_WINDOW_FULLSCREEN_DESKTOP;
    state->window = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width,
                                     height, flags);
    if (!state->window) {
        if (error) *error = std::string("cannot open a window (") + SDL_GetError() + ")";
        return nullptr;
    }
    state->keys = std::make_unique<SdlKeys>();
    SDL_StopTextInput();
    return std::make_unique<SdlWindow>(Key{}, std::move(state));
}

void SdlWindow::takeInEvents() { SDL_PumpEvents(); }

SdlWindow::SdlWindow(Key, std::unique_ptr<State> state) : state_(std::move(state)) {}

SdlWindow::~SdlWindow() = default;

Letterbox SdlWindow::letterbox() const {
    SDL_Surface* surface = SDL_GetWindowSurface(state_->window);
    if (!surface) return {};
    return fitLetterbox(state_->designWidth, state_->designHeight, surface->w, surface->h);
}

Vec2 SdlWindow::toDesign(float windowX, float windowY) const {
    // Events come in window points; the surface may have more pixels than points on a HiDPI screen.
    int pointsW = 1, pointsH = 1;
    SDL_GetWindowSize(state_->window, &pointsW, &pointsH);
    SDL_Surface* surface = SDL_GetWindowSurface(state_->window);
    const float sx = surface && pointsW > 0 ? static_cast<float>(surface->w) / static_cast<float>(pointsW) : 1.0f;
    const float sy = surface && pointsH > 0 ? static_cast<float>(surface->h) / static_cast<float>(pointsH) : 1.0f;
    return outputToDesign(letterbox(), state_->designHeight, windowX * sx, windowY * sy);
}

WindowEvents SdlWindow::pumpEvents(Input& input) {
    WindowEvents result;
    if (input.textEntry() != state_->textInput) {
        state_->textInput = input.textEntry();
        if (state_->textInput) SDL_StartTextInput();
        else SDL_StopTextInput();
    }
    // What the first frame does not need waits until it is shown: the smallest size the player may shrink the
    // window to (SDL asks the display for the window's hints first), and the game controllers, whose finding
    // goes through every input device of the system.
    if (state_->frameShown) {
        if (!std::exchange(state_->smallestSizeSet, true)) SDL_SetWindowMinimumSize(state_->window, 180, 180);
        state_->keys->startControllers();
    }
    if (state_->heldRelease) {
        const SDL_Event held = *state_->heldRelease;
        state_->heldRelease.reset();
        handleEvent(held, input, result);
    }
    SDL_Event event;
    while (SDL_PollEvent(&event)) {
        // A release right after a press waits for the next frame, so the press is seen as one; the events
        // behind it stay queued, in order.
        if (isPointerRelease(event) && input.pointerDownThisFrame()) {
            state_->heldRelease = event;
            break;
        }
        handleEvent(event, input, result);
    }
    result.needsFullRedraw = state_->needsFull;
    return result;
}

bool SdlWindow::waitForEvents(std::chrono::steady_clock::time_point deadline) {
    // A release held back for the next frame is input already waiting.
    if (state_->heldRelease) return true;
    const auto left = deadline - std::chrono::steady_clock::now();
    if (left <= std::chrono::steady_clock::duration::zero()) return SDL_PollEvent(nullptr) != 0;
    // Rounded up: SDL counts whole milliseconds, and waking early would only mean waiting again.
    const auto ms = std::chrono::ceil<std::chrono::milliseconds>(left).count();
    return SDL_WaitEventTimeout(nullptr, static_cast<int>(std::min<long long>(ms, 60'000))) != 0;
}

void SdlWindow::wakeUp() {
    SDL_Event event{};
    event.type = SDL_USEREVENT;
    SDL_PushEvent(&event);
}

bool SdlWindow::isPointerRelease(const SDL_Event& event) const {
    if (event.type == SDL_MOUSEBUTTONUP)
        return event.button.which != SDL_TOUCH_MOUSEID && event.button.button == SDL_BUTTON_LEFT;
    return event.type == SDL_FINGERUP && state_->fingerDown && event.tfinger.fingerId == state_->primaryFinger;
}

void SdlWindow::handleEvent(const SDL_Event& event, Input& input, WindowEvents& result) {
    switch (event.type) {
        case SDL_QUIT: result.quitRequested = true; break;
        case SDL_WINDOWEVENT:
            windowEvent(event.window.event, result);
            if (result.focus == FocusChange::Lost) state_->keys->releaseHeld(input);
            break;
        case SDL_KEYDOWN:
            // F11, and Escape in fullscreen, belong to the window; the game never sees them.
            if (event.key.keysym.sym == SDLK_F11) toggleFullscreen();
            else if (event.key.keysym.sym == SDLK_ESCAPE && isFullscreen()) toggleFullscreen();
            else if (event.key.keysym.sym == SDLK_BACKSPACE) input.eraseText();
            else if (input.textEntry() && event.key.keysym.sym == SDLK_v && (event.key.keysym.mod & KMOD_CTRL)) pasteText(input);
            else if (!(input.textEntry() && typesText(event.key.keysym.sym))) state_->keys->handle(event, input);
            break;
        case SDL_TEXTINPUT: input.typeText(event.text.text); break;
        case SDL_MOUSEBUTTONDOWN:
        case SDL_MOUSEBUTTONUP:
            // Touches also arrive as synthetic mouse events; the finger events below carry them.
            if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT) break;
            if (event.type == SDL_MOUSEBUTTONDOWN) input.pressPointer(toDesign(event.button.x, event.button.y));
            else input.releasePointer(toDesign(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION:
            if (event.motion.which != SDL_TOUCH_MOUSEID) input.movePointer(toDesign(event.motion.x, event.motion.y));
            break;
        case SDL_MOUSEWHEEL: {
            if (event.wheel.which == SDL_TOUCH_MOUSEID || event.wheel.y == 0) break;
            int x = 0, y = 0;
            SDL_GetMouseState(&x, &y);
            const int notches = event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED ? -event.wheel.y : event.wheel.y;
            input.zoomBy(std::pow(kWheelNotchZoom, static_cast<float>(notches)), toDesign(static_cast<float>(x), static_cast<float>(y)));
            break;
        }
        case SDL_FINGERDOWN:
        case SDL_FINGERMOTION:
        case SDL_FINGERUP: fingerEvent(event, input); break;
        case SDL_DROPFILE:
        case SDL_DROPTEXT:
            // SDL hands the text over; only files mean anything to the game.
            if (event.drop.file && event.type == SDL_DROPFILE) result.droppedFiles.emplace_back(event.drop.file);
            SDL_free(event.drop.file);
            break;
        default: state_->keys->handle(event, input); break;
    }
}

void SdlWindow::fingerEvent(const SDL_Event& event, Input& input) {
    int w = 1, h = 1;
    SDL_GetWindowSize(state_->window, &w, &h);
    const Vec2 at = toDesign(event.tfinger.x * w, event.tfinger.y * h);
    if (state_->fingerDown && event.tfinger.fingerId != state_->primaryFinger) {
        secondFingerEvent(event, at, input);
        return;
    }
    if (state_->secondFinger && event.type == SDL_FINGERMOTION) pinchTo(at, state_->secondAt, input);
    state_->primaryAt = at;
    if (event.type == SDL_FINGERDOWN && !state_->fingerDown) {
        state_->fingerDown = true;
        state_->primaryFinger = event.tfinger.fingerId;
        input.pressPointer(at);
    } else if (event.type == SDL_FINGERMOTION && state_->fingerDown) {
        input.movePointer(at);
    } else if (event.type == SDL_FINGERUP && state_->fingerDown) {
        state_->fingerDown = false;
        state_->secondFinger.reset();
        input.releasePointer(at);
    }
}

void SdlWindow::secondFingerEvent(const SDL_Event& event, Vec2 at, Input& input) {
    if (event.type == SDL_FINGERDOWN && !state_->secondFinger) {
        state_->secondFinger = event.tfinger.fingerId;
        state_->secondAt = at;
    } else if (state_->secondFinger != event.tfinger.fingerId) {
        return;  // a third finger
    } else if (event.type == SDL_FINGERMOTION) {
        pinchTo(state_->primaryAt, at, input);
        state_->secondAt = at;
    } else if (event.type == SDL_FINGERUP) {
        state_->secondFinger.reset();
    }
}

void SdlWindow::pinchTo(Vec2 primary, Vec2 second, Input& input) {
    const float before = distance(state_->primaryAt, state_->secondAt);
    const float now = distance(primary, second);
    if (before > 1.0f && now > 1.0f) input.zoomBy(now / before, {(primary.x + second.x) * 0.5f, (primary.y + second.y) * 0.5f});
}

void SdlWindow::windowEvent(std::uint8_t kind, WindowEvents& result) {
    switch (kind) {
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            if (!isFullscreen()) {
                int w = 0, h = 0;
                SDL_GetWindowSize(state_->window, &w, &h);
                state_->sizes.remember(state_->designWidth > state_->designHeight, {w, h});
            }
            state_->needsFull = true;
            break;
        case SDL_WINDOWEVENT_EXPOSED: state_->needsFull = true; break;
        case SDL_WINDOWEVENT_RESTORED:
            state_->needsFull = true;
            result.focus = FocusChange::Regained;
            break;
        case SDL_WINDOWEVENT_FOCUS_GAINED:
        case SDL_WINDOWEVENT_SHOWN: result.focus = FocusChange::Regained; break;
        case SDL_WINDOWEVENT_FOCUS_LOST:
        case SDL_WINDOWEVENT_MINIMIZED:
        case SDL_WINDOWEVENT_HIDDEN: result.focus = FocusChange::Lost; break;
        default: break;
    }
}

void SdlWindow::present(OutputPainter& painter, const ChannelMap* veil, bool veilChanged) {
    if (!state_->needsFull && !painter.hasChanges() && !veilChanged) return;
    SDL_Surface* surface = SDL_GetWindowSurface(state_->window);
    if (!surface || surface->format->BytesPerPixel != 4) return;
    const Letterbox box = fitLetterbox(state_->designWidth, state_->designHeight, surface->w, surface->h);
    if (SDL_MUSTLOCK(surface)) SDL_LockSurface(surface);
    OutputPixels out{static_cast<std::uint32_t*>(surface->pixels), surface->w, surface->h, surface->pitch / 4,
                     surface->format->Rshift, surface->format->Gshift, surface->format->Bshift};
    // Only the window pixels of the changed areas are sent, so a small change costs little to show.
    const WindowCompositor::Presented shown = state_->compositor.present(painter, state_->needsFull, veil, veilChanged, box, out, kBarColor);
    if (SDL_MUSTLOCK(surface)) SDL_UnlockSurface(surface);
    if (shown.whole) {
        SDL_UpdateWindowSurface(state_->window);
        state_->needsFull = false;
        state_->frameShown = true;
        return;
    }
    std::vector<SDL_Rect> written;
    for (const PixelRect& r : shown.areas) written.push_back({r.x, r.y, r.width, r.height});
    if (!written.empty()) SDL_UpdateWindowSurfaceRects(state_->window, written.data(), static_cast<int>(written.size()));
}

std::optional<OutputPixels> SdlWindow::outputPixels() const {
    SDL_Surface* surface = SDL_GetWindowSurface(state_->window);
    if (!surface || surface->format->BytesPerPixel != 4 || SDL_MUSTLOCK(surface)) return std::nullopt;
    return OutputPixels{static_cast<std::uint32_t*>(surface->pixels), surface->w, surface->h, surface->pitch / 4,
                        surface->format->Rshift, surface->format->Gshift, surface->format->Bshift};
}

void SdlWindow::setDesignSize(int width, int height) {
    if (width == state_->designWidth && height == state_->designHeight) return;
    const bool turned = (width > height) != (state_->designWidth > state_->designHeight);
    state_->designWidth = width;
    state_->designHeight = height;
    state_->needsFull = true;
    if (turned && !isFullscreen()) {
        WindowSize fallback;
        windowSizeFor(width, height, fallback.width, fallback.height);
        const WindowSize size = state_->sizes.sizeFor(width > height, fallback);
        WindowPlace place;
        SDL_GetWindowPosition(state_->window, &place.x, &place.y);
        SDL_Rect usable{0, 0, 0, 0};
        const int display = std::max(0, SDL_GetWindowDisplayIndex(state_->window));
        if (SDL_GetDisplayUsableBounds(display, &usable) != 0) usable = {0, 0, 0, 0};
        const WindowPlace kept = keptPlace(place, size, {usable.x, usable.y, usable.w, usable.h});
        SDL_SetWindowSize(state_->window, size.width, size.height);
        if (kept != place) SDL_SetWindowPosition(state_->window, kept.x, kept.y);
    }
}

void SdlWindow::setIcon(const Texture& icon) {
    if (icon.empty()) return;
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, icon.width(), icon.height(), 32, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return;
    for (int row = 0; row < icon.height(); ++row) {
        auto* line = static_cast<Uint8*>(surface->pixels) + row * surface->pitch;
        const Pixel* source = icon.pixels().data() + static_cast<std::size_t>(icon.height() - 1 - row) * icon.width();
        std::copy(source, source + icon.width(), reinterpret_cast<Pixel*>(line));
    }
    SDL_SetWindowIcon(state_->window, surface);
    SDL_FreeSurface(surface);
}

bool SdlWindow::isFullscreen() const {
    return (SDL_GetWindowFlags(state_->window) & SDL_WINDOW_FULLSCREEN_DESKTOP) != 0;
}

void SdlWindow::toggleFullscreen() {
    SDL_SetWindowFullscreen(state_->window, isFullscreen() ? 0 : SDL_WINDOW_FULLSCREEN_DESKTOP);
    state_->needsFull = true;
}

}  // namespace zenvi::platform::sdl
