// The renderer of a build without a window: draws nothing, reads back transparent pixels.
#pragma once

#include "platform/renderer.h"

namespace zenvi::platform {

// The engine's default renderer. It draws nothing; read-backs are transparent textures of the size
// asked for, and a screen capture is transparent at the screen size of the last frame.
class NullRenderer final : public Renderer {
public:
    void draw(Scene& scene) override;
    Texture captureScreen() override { return readPixels({0, 0, screenWidth_, screenHeight_}); }

private:
    int screenWidth_ = 0;
    int screenHeight_ = 0;
};

}  // namespace zenvi::platform
