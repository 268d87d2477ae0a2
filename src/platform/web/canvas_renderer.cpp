// The canvas renderer: a frame's changes found in C++, drawn by the page in one batch.
#include "platform/web/canvas_renderer.h"

#include "platform/engine.h"
#include "platform/scene.h"
#include "platform/web/canvas_commands.h"

namespace zenvi::platform::web {

namespace {

// Each draw compares the new list with what the screen last showed and sends the page one batch
// for the area to repaint. The screen and the capture canvas each keep their own record of what
// they show, while textures, text measures and the font generation are shared. Read-backs replay
// the last shown list on the capture canvas, so they depend on an earlier draw; offscreen frames
// bring their own list and borrow that canvas.
Color opaque(Color c) { return {c.r, c.g, c.b, 1.0f}; }

}  // namespace

// The enlarger's callback captures this and calls measure_, so the renderer must stay at one
// address.
CanvasRenderer::CanvasRenderer()
    : measure_(canvas_script::measureLine),
      enlarger_({[this](std::string_view s, int pixelSize, bool bold) { return measure_.lineWidth(s, pixelSize, bold); },
                 [](int pixelSize) { return static_cast<float>(dejaVuLineMetrics(pixelSize).height); }}) {
    canvas_script::start();
    fontGeneration_ = canvas_script::fontGeneration();
}

CanvasRenderer::~CanvasRenderer() { canvas_script::stop(); }

void CanvasRenderer::draw(Scene& scene) {
    Engine& engine = scene.engine();
    // Runs before the state is built, so that the state carries the current font generation.
    noteFonts();
    const CanvasState state{canvas_script::screenWidth(), canvas_script::screenHeight(), engine.screen().width(),
                            engine.screen().height(), opaque(engine.camera().backgroundColor), fontGeneration_};
    screenState_ = state;
    if (!canvas_script::screenKept()) screen_.forget();
    DrawList list = buildDrawList(scene, engine.camera());
    enlarger_.apply(list, engine.camera().textEnlargement);
    const std::optional<PixelRect> area = screen_.update(std::move(list), state);
    if (area) {
        // What the capture canvas shows is now old; letting it go frees the textures it holds.
        capture_.forget();
        paint(canvas_script::Target::Screen, screen_.shown(), *area, state);
    }
    // Released after painting, since the batch just drawn may name textures by id.
    for (const int id : textures_.endFrame()) canvas_script::release(id);
    measure_.endFrame();
}

void CanvasRenderer::noteFonts() {
    const int generation = canvas_script::fontGeneration();
    if (generation == fontGeneration_) return;
    fontGeneration_ = generation;
    // Widths measured with the earlier faces no longer hold, nor do the enlargements worked out
    // from them.
    measure_.clear();
    enlarger_.clear();
}

void CanvasRenderer::paint(canvas_script::Target target, const DrawList& list, PixelRect area, const CanvasState& state) {
    const CanvasBatch batch = buildCanvasBatch(list, area, state, textures_, measure_);
    // Building the batch is what collects the uploads, and the page needs them before it draws
    // commands that name their ids.
    for (const TextureUpload& upload : textures_.takeUploads()) canvas_script::upload(upload.id, *upload.pixels);
    canvas_script::draw(target, batch);
}

CanvasState CanvasRenderer::captureState() const {
    CanvasState state = screenState_;
    // Canvas size equal to design size gives a scale of 1, so one canvas pixel is one design
    // pixel.
    state.width = state.designWidth;
    state.height = state.designHeight;
    // Fonts may have loaded since the last draw, so the saved state's generation can be behind.
    state.fontGeneration = fontGeneration_;
    return state;
}

Texture CanvasRenderer::readPixels(PixelRect rect) {
    if (rect.width <= 0 || rect.height <= 0) return {};
    Texture out(rect.width, rect.height);
    // Before anything is shown, the result has the requested size with every pixel zero, whereas
    // captureScreen returns an empty texture.
    if (!screen_.showsAnything()) return out;
    noteFonts();
    const CanvasState state = captureState();
    canvas_script::prepareCapture(state.width, state.height);
    if (const std::optional<PixelRect> area = capture_.update(screen_.shown(), state))
        paint(canvas_script::Target::Capture, capture_.shown(), *area, state);
    canvas_script::readCapture(rect, out);
    return out;
}

Texture CanvasRenderer::captureScreen() {
    if (!screen_.showsAnything()) return {};
    return readPixels({0, 0, screenState_.designWidth, screenState_.designHeight});
}

Texture CanvasRenderer::drawOffscreen(DrawList list, const OffscreenFrame& frame) {
    if (frame.width <= 0 || frame.height <= 0) return {};
    noteFonts();
    // Changes only this call's own copy of the list.
    enlarger_.apply(list, frame.textEnlargement);
    const CanvasState state{frame.width, frame.height, frame.width, frame.height, frame.background, fontGeneration_};
    // The capture canvas is borrowed: what it held for read-backs no longer stands.
    capture_.forget();
    canvas_script::prepareCapture(frame.width, frame.height);
    const PixelRect all{0, 0, frame.width, frame.height};
    paint(canvas_script::Target::Capture, list, all, state);
    Texture out(frame.width, frame.height);
    canvas_script::readCapture(all, out);
    return out;
}

}  // namespace zenvi::platform::web
