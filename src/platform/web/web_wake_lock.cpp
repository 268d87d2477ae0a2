// The lock's state lives in JavaScript, where the browser's promises settle.
#include "platform/web/web_wake_lock.h"

#include <emscripten.h>

namespace zenvi::platform::web {
namespace {

// Module.zenvi.wakeLock: wanted, the held sentinel (or null) and whether a request is on its way. A request
// that settles after the lock stopped being wanted is let go at once.
EM_JS(void, zenvi_wake_lock_install, (), {
    const z = (Module.zenvi = Module.zenvi || {});
    const lock = (z.wakeLock = {wanted : false, sentinel : null, asking : false});
    lock.apply = () => {
        if (!navigator.wakeLock) return;
        if (!lock.wanted) {
            if (lock.sentinel) lock.sentinel.release().catch(() => {});
            lock.sentinel = null;
            return;
        }
        if (lock.sentinel || lock.asking || document.hidden) return;
        lock.asking = true;
        navigator.wakeLock.request("screen").then((sentinel) => {
            lock.asking = false;
            sentinel.addEventListener("release", () => { if (lock.sentinel === sentinel) lock.sentinel = null; });
            lock.sentinel = sentinel;
            if (!lock.wanted) lock.apply();
        }, () => { lock.asking = false; });
    };
    lock.onVisibility = () => { if (!document.hidden) lock.apply(); };
    document.addEventListener("visibilitychange", lock.onVisibility);
});

EM_JS(void, zenvi_wake_lock_want, (int wanted), {
    const lock = Module.zenvi.wakeLock;
    lock.wanted = !!wanted;
    lock.apply();
});

EM_JS(void, zenvi_wake_lock_remove, (), {
    const lock = Module.zenvi.wakeLock;
    lock.wanted = false;
    lock.apply();
    document.removeEventListener("visibilitychange", lock.onVisibility);
});

}  // namespace

WebWakeLock::WebWakeLock() { zenvi_wake_lock_install(); }

WebWakeLock::~WebWakeLock() { zenvi_wake_lock_remove(); }

void WebWakeLock::keepAwake(bool wanted) {
    if (wanted == wanted_) return;
    wanted_ = wanted;
    zenvi_wake_lock_want(wanted ? 1 : 0);
}

}  // namespace zenvi::platform::web
