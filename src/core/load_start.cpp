// The opening countdown: the logo scene follows once the time has run out.
#include "core/load_start.h"

#include "core/scene_names.h"
#include "platform/engine.h"

namespace zenvi::core {

void LoadStart::onFrame() {
    time -= engine().clock().deltaTime();
    if (time <= 0.0f) engine().loadScene(kLogoScene);
}

}  // namespace zenvi::core
