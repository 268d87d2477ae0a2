// A board of tiles that turn on a tap: sprites cut from the picture, in the world under `puzzle`.
#pragma once

#include <memory>
#include <vector>

#include "platform/scene_object.h"
#include "platform/texture.h"
#include "puzzle/puzzle_key.h"

namespace zenvi::scenes {

// The tiles in reading order, from the top left, centred on `puzzle`; each with its collider, the tap that
// turns it with the tap sound, and its scramble. `tilePixels` of the picture make one tile; the camera shows
// `pixelsPerUnit` screen pixels per world unit.
std::vector<platform::Ref<platform::SceneObject>> addRotateTiles(platform::SceneObject& puzzle,
                                                                 const std::shared_ptr<const platform::Texture>& picture,
                                                                 puzzle::GridSize grid, int tilePixels,
                                                                 float pixelsPerUnit);

}  // namespace zenvi::scenes
