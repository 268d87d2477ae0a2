// The one network check of a scene.
#include "core/check_internet.h"

#include "platform/engine.h"

namespace zenvi::core {

void CheckInternet::onCreate() {
    if (engine().services().reachability->current() != platform::NetworkReachability::NotReachable) return;
    if (platform::SceneObject* const notice = NoInternet.get()) notice->setActive(true);
}

}  // namespace zenvi::core
