// What the engine asks of a backend's drawing: draw the scene each frame.
#pragma once

namespace zenvi::platform {

class Scene;

class Renderer {
public:
    virtual ~Renderer() = default;
    virtual void draw(Scene&) {}
};

}  // namespace zenvi::platform
