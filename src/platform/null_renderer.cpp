// The renderer that draws nothing: it only notes the screen size, for screen captures.
#include "platform/null_renderer.h"

#include "platform/engine.h"

namespace zenvi::platform {

void NullRenderer::draw(Scene& scene) {
    const Screen& screen = scene.engine().screen();
    screenWidth_ = screen.width();
    screenHeight_ = screen.height();
}

}  // namespace zenvi::platform
