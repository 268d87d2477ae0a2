// The background picture by difficulty.
#include "menu/color_select.h"

#include <cstdint>

#include "menu/check_menu.h"
#include "platform/engine.h"
#include "platform/scene_object.h"

namespace zenvi::menu {

void ColorSelect::onStart() {
    FonI = sceneObject().getComponent<platform::Image>();
    // Any other stored value keeps the picture the scene was saved with.
    switch (engine().store().getInt(KeyID, kEasyChoice)) {
        case kEasyChoice: Easy(); break;
        case kHardChoice: Hard(); break;
        default: break;
    }
}

void ColorSelect::Easy() {
    if (platform::Image* const background = FonI.get()) background->sprite = EasyI;
}

void ColorSelect::Hard() {
    if (platform::Image* const background = FonI.get()) background->sprite = HardI;
}

}  // namespace zenvi::menu
