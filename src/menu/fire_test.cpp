// The analytics check's diagnostic: one error line when the check fails.
#include "menu/fire_test.h"

#include "platform/engine.h"

namespace zenvi::menu {

std::string dependencyFailureLine(std::string_view serviceName, platform::DependencyStatus status) {
    return "Could not resolve all " + std::string(serviceName) +
           " dependencies: " + platform::statusName(status);
}

void FireTest::onCreate() {
    platform::Analytics& analytics = *engine().services().analytics;
    // The continuation may run on another thread and after this component is gone: it gets only the
    // log, which is safe from any thread, and the service's name read here.
    analytics.checkAndFixDependencies().continueWith(
        [&log = engine().log(), name = analytics.displayName()](platform::DependencyStatus status) {
            if (status == platform::DependencyStatus::Available) return;
            log.error(dependencyFailureLine(name, status));
        });
}

}  // namespace zenvi::menu
