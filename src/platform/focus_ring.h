// The focus ring: a frame drawn around the focused control on a canvas above everything else.
#pragma once

#include "platform/math.h"
#include "platform/object.h"

namespace zenvi::platform {

class Scene;
class SceneObject;

// Above the game's dialogs, so the ring is never drawn under what it marks.
inline constexpr int kFocusRingSortingOrder = 1200;

// A bright band between two dark ones, so it shows on light and dark controls and pictures alike. Made in
// the scene the first time it is shown there; it takes no presses.
class FocusRing {
  public:
    // Frames the rectangle (screen pixels), a little outside it.
    void show(Scene& scene, Rect around);
    void hide();
    // Thicker bands of black and white instead of the dark frame around a gold line.
    void setHighContrast(bool on) { highContrast_ = on; }

  private:
    SceneObject& rootIn(Scene& scene);
    Ref<SceneObject> root_;
    bool highContrast_ = false;
};

}  // namespace zenvi::platform
