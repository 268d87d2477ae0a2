// The showcase finish clip: shown at the win, the whole picture settles into place under a sweep of light,
// with sparkles and the win sign, until the end menu takes over.
#pragma once

#include "platform/scene_object.h"
#include "scenes/puzzle_screens.h"
#include "scenes/style.h"

namespace zenvi::scenes {

// The clip, hidden until the controller shows it; its animation starts each time it is shown.
platform::SceneObject& addFinishClip(platform::SceneObject& canvas, Style& style, const PictureSpot& spot,
                                     platform::Vec2 screen);

}  // namespace zenvi::scenes
