// Analytics start-up: the dependency check, then collection on the main thread.
#include "menu/fire_enabled.h"

#include "platform/engine.h"

namespace zenvi::menu {

void FireEnabled::onCreate() {
    platform::Analytics& analytics = *engine().services().analytics;
    // The service outlives every scene, so the continuation holds it rather than this component. The
    // status is not looked at: collection goes on after a failed check too.
    analytics.checkAndFixDependencies().continueOnMainThread(
        [&analytics](platform::DependencyStatus) { analytics.enableCollection(); });
}

}  // namespace zenvi::menu
