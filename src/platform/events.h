// The widget event system: pointer ray casts through canvases and pointer-down/up delivery.
#pragma once

namespace zenvi::platform {

class Scene;
class Input;

class EventSystem {
public:
    // Sends this frame's pointer-down and pointer-up to the widgets under the pointer.
    void process(Scene& scene, const Input& input);
};

}  // namespace zenvi::platform
