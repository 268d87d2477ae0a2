// The frame-rate lock.
#include "menu/fps_lock.h"

#include "platform/engine.h"

namespace zenvi::menu {

void FpsLock::onCreate() { engine().clock().setTargetFrameRate(kTargetFramesPerSecond); }

}  // namespace zenvi::menu
