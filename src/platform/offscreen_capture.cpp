// Drawing a subtree offscreen: its draw list moved to the area's corner and handed to the renderer.
#include "platform/offscreen_capture.h"

#include "platform/draw_list.h"
#include "platform/engine.h"

namespace zenvi::platform {

Texture captureSubtree(Engine& engine, const SceneObject& root, PixelRect area) {
    DrawList list = buildSubtreeDrawList(root);
    translate(list, {-static_cast<float>(area.x), -static_cast<float>(area.y)});
    const Camera& camera = engine.camera();
    const Color clear = camera.backgroundColor;  // the screen is cleared to it opaque, and so is this frame
    const OffscreenFrame frame{area.width, area.height, {clear.r, clear.g, clear.b, 1.0f}, camera.textEnlargement};
    return engine.renderer().drawOffscreen(std::move(list), frame);
}

}  // namespace zenvi::platform
