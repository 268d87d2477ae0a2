// The idle periods asked of the page; a browser without requestIdleCallback gets a timer a second away.
#include "platform/web/web_idle.h"

#include <emscripten.h>

#include <utility>

extern "C" {
EMSCRIPTEN_KEEPALIVE void zenvi_web_idle_run(zenvi::platform::web::WebIdle* idle) { idle->run(); }
}

namespace zenvi::platform::web {
namespace {

// A picture's entry (4 MiB checked and handed to IndexedDB) takes several milliseconds of the page's thread;
// an idle period shorter than this waits for the next.
EM_JS(int, zenvi_idle_ask, (WebIdle* idle), {
    const roomMs = 12;
    const ask = window.requestIdleCallback || ((work) => setTimeout(() => work({timeRemaining: () => 50}), 1000));
    const period = (deadline) => {
        if (deadline.timeRemaining() < roomMs) {
            Module.zenvi.idleAsked = ask(period);
            return;
        }
        Module.zenvi.idleAsked = 0;
        Module._zenvi_web_idle_run(idle);
    };
    Module.zenvi.idleAsked = ask(period);
    return 1;
});

EM_JS(int, zenvi_idle_asked, (), { return Module.zenvi.idleAsked ? 1 : 0; });

EM_JS(void, zenvi_idle_cancel, (), {
    if (Module.zenvi.idleAsked && window.cancelIdleCallback) cancelIdleCallback(Module.zenvi.idleAsked);
    Module.zenvi.idleAsked = 0;
});

}  // namespace

WebIdle::WebIdle(std::function<bool()> piece) : piece_(std::move(piece)) {}

WebIdle::~WebIdle() { zenvi_idle_cancel(); }

void WebIdle::wake() {
    if (!zenvi_idle_asked()) zenvi_idle_ask(this);
}

void WebIdle::run() {
    if (piece_()) wake();
}

}  // namespace zenvi::platform::web
