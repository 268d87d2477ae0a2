// The delayed self-destruction.
#include "menu/destroy_gameobject.h"

#include "platform/scene_object.h"

namespace zenvi::menu {

platform::Routine DestroyGameobject::destroyAfterDelay() {
    co_await platform::WaitSeconds{delay};
    // Keep this last: the routine ends together with the scene object it destroys.
    sceneObject().destroy();
}

}  // namespace zenvi::menu
