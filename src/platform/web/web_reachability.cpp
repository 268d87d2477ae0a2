// Network reachability as the browser reports it.
#include "platform/web/web_reachability.h"

#include <emscripten.h>

namespace zenvi::platform::web {
namespace {

// Answers each reachability query with two fresh reads of the browser's state, folded into one
// value by reachabilityOf; only an explicit false from navigator.onLine counts as offline.
EM_JS(int, zenvi_reachability_online, (), { return navigator.onLine === false ? 0 : 1; });

// A missing connection object or another type gives 0, which current() takes as not cellular.
EM_JS(int, zenvi_reachability_cellular, (), {
    const connection = navigator.connection || navigator.mozConnection || navigator.webkitConnection;
    return connection && connection.type === "cellular" ? 1 : 0;
});

}  // namespace

NetworkReachability WebReachability::current() const {
    return reachabilityOf({zenvi_reachability_online() != 0, zenvi_reachability_cellular() != 0});
}

}  // namespace zenvi::platform::web
