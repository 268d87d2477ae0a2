// Presses that keys make, each through the path a pointer's press takes, so nothing can tell them apart.
#pragma once

#include "platform/math.h"

namespace zenvi::platform {
class Button;
class Engine;
class SceneObject;
}  // namespace zenvi::platform

namespace zenvi::puzzle {

// The screen point an object stands on: its position under a canvas, or the camera's view of it.
platform::Vec2 screenPointOf(const platform::SceneObject& object, platform::Engine& engine);

// The widget a pointer at the point would press (the front-most that takes presses), or none.
platform::SceneObject* widgetUnder(platform::Engine& engine, platform::Vec2 point);

// A quick press and release at the point on the widget there, as the event system delivers them; false
// when nothing there takes a press.
bool pressAndReleaseWidgetAt(platform::Engine& engine, platform::Vec2 point);

// Clicks the button when a pointer at its centre would reach it: nothing in front of it, shown and
// interactable. False otherwise.
bool pressButtonAsPointer(platform::Engine& engine, platform::Button& button);

}  // namespace zenvi::puzzle
