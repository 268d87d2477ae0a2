// The end menu's word to the assets: its buttons load at once, so the next scene is made while it shows.
#include "scenes/prepare_next.h"

#include "platform/engine.h"

namespace zenvi::scenes {

void PrepareNext::onEnable() {
    if (!nextScene.empty()) engine().prepareScene(nextScene);
}

}  // namespace zenvi::scenes
