// What the orientation components do to the screen when they are created and when they start.
#include "menu/screen_orientation.h"

#include "platform/engine.h"

namespace zenvi::menu {

void forceOrientation(platform::Screen& screen, const OrientationRule& rule) {
    if (rule.forcedOnCreate) screen.setOrientation(*rule.forcedOnCreate);
}

void allowRotations(platform::Screen& screen, const OrientationRule& rule) {
    screen.autorotateToPortrait = rule.portrait;
    screen.autorotateToPortraitUpsideDown = rule.portrait;
    screen.autorotateToLandscapeLeft = rule.landscape;
    screen.autorotateToLandscapeRight = rule.landscape;
    screen.setOrientation(platform::ScreenOrientation::AutoRotation);
}

platform::Screen& screenOf(const platform::Component& component) { return component.engine().screen(); }

}  // namespace zenvi::menu
