// The page's key listener lives in JavaScript; keys are taken from its queue and pads polled once a frame.
#include "platform/web/web_keys.h"

#include <emscripten.h>

#include <cstdlib>
#include <string>

namespace zenvi::platform::web {
namespace {

// The page's JavaScript below is not C++ and keeps its own layout.
// clang-format off
// Queues the game's keys as [code, repeat, shift]; the codes here are those keyOfCode knows.
EM_JS(void, zenvi_keys_listen, (), {
    const z = (Module.zenvi = Module.zenvi || {});
    z.keyQueue = [];
    const ours = new Set(["ArrowLeft", "ArrowRight", "ArrowUp", "ArrowDown", "Tab", "Enter", "NumpadEnter", "Space",
                          "Escape", "KeyH", "KeyP"]);
    window.addEventListener("keydown", (e) => {
        if (!ours.has(e.code) || e.ctrlKey || e.altKey || e.metaKey) return;
        e.preventDefault();
        z.keyQueue.push([e.code, e.repeat ? 1 : 0, e.shiftKey ? 1 : 0]);
    });
});

// Takes the first queued key: its code (to be freed), with repeat and shift in bit 0 and 1 of `flags`.
EM_JS(char*, zenvi_keys_take, (int* flags), {
    const e = Module.zenvi.keyQueue.shift();
    if (!e) return 0;
    HEAP32[flags >> 2] = e[1] | (e[2] << 1);
    const size = lengthBytesUTF8(e[0]) + 1;
    const out = _malloc(size);
    stringToUTF8(e[0], out, size);
    return out;
});

// Every connected pad's standard buttons as bits, and the first leaning left stick into x and y.
EM_JS(int, zenvi_keys_poll_pads, (float* x, float* y), {
    const pads = navigator.getGamepads ? navigator.getGamepads() : [];
    let held = 0;
    let sx = 0, sy = 0;
    for (const pad of pads) {
        if (!pad || !pad.connected) continue;
        pad.buttons.forEach((b, i) => { if (i < 16 && (b.pressed || b.value > 0.5)) held |= 1 << i; });
        const ax = pad.axes[0] || 0, ay = pad.axes[1] || 0;
        if (sx === 0 && sy === 0 && Math.hypot(ax, ay) > 0.2) { sx = ax; sy = ay; }
    }
    HEAPF32[x >> 2] = sx;
    HEAPF32[y >> 2] = sy;
    return held;
});
// clang-format on

}  // namespace

WebKeys::WebKeys() {
    zenvi_keys_listen();
}

void WebKeys::deliver(Input& input) {
    int flags = 0;
    while (char* const raw = zenvi_keys_take(&flags)) {
        const std::string code(raw);
        std::free(raw);
        if (const std::optional<KeyName> key = keyOfCode(code))
            input.pressKey({*key, (flags & 1) != 0, (flags & 2) != 0});
    }
    PadPoll poll;
    poll.held = static_cast<std::uint32_t>(zenvi_keys_poll_pads(&poll.stickX, &poll.stickY));
    pads_.deliver(poll, input);
}

}  // namespace zenvi::platform::web
