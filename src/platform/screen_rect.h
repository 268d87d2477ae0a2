// Where an object shows on the screen: the axis-aligned box in design pixels that it covers.
#pragma once

#include <optional>

#include "platform/camera.h"
#include "platform/math.h"

namespace zenvi::platform {

class SceneObject;

// The rectangle in design screen pixels (origin bottom left) around what the object shows or catches:
//   a Graphic: its screen rectangle, widened to hold it as turned by the object's rotation;
//   else a SpriteRenderer: its world corners through the camera;
//   else a BoxCollider2D: its box, through the camera for a world object, as it is under a canvas.
// Nothing for an object with none of these. Hidden objects and disabled components count all the same.
std::optional<Rect> screenRectOf(const SceneObject& object, const Camera& camera);

}  // namespace zenvi::platform
