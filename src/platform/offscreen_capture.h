// Pictures made from part of a scene without showing them: a subtree drawn alone into a frame of its own.
#pragma once

#include "platform/math.h"
#include "platform/texture.h"

namespace zenvi::platform {

class Engine;
class SceneObject;

// The widgets under `root` as they would show were it shown (hidden or not), alone on the camera's
// background, cut to `area` of the design screen: the answer is area's size, its first row area's bottom.
// Nothing is drawn on the screen, so the frame the player sees stays as it was.
Texture captureSubtree(Engine& engine, const SceneObject& root, PixelRect area);

}  // namespace zenvi::platform
