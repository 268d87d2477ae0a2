// 2D physics of box colliders: trigger overlaps at every fixed step, point queries and taps.
#pragma once

namespace zenvi::platform {

class Scene;
class Input;
class Camera;

class Physics2D {
public:
    // One fixed step: every trigger reports each collider overlapping it.
    void step(Scene& scene);
    // A pointer that went down this frame taps the front-most collider under it.
    void dispatchTaps(Scene& scene, const Input& input, const Camera& camera);
};

}  // namespace zenvi::platform
