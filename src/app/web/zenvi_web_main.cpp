// The browser's entry point: the options from the page's address, the game, and the hooks tests read.
#include <emscripten.h>
#include <emscripten/html5.h>

#include <charconv>
#include <cstdlib>
#include <memory>
#include <string>

#include "app/web/web_game.h"

namespace {

using zenvi::app::WebGame;
using zenvi::app::WebOptions;

// The value of one query parameter of the page's address, or "".
EM_JS(char*, zenvi_main_query, (const char* name), {
    const value = new URLSearchParams(window.location.search).get(UTF8ToString(name)) || "";
    const size = lengthBytesUTF8(value) + 1;
    const out = _malloc(size);
    stringToUTF8(value, out, size);
    return out;
});

std::string query(const char* name) {
    char* const raw = zenvi_main_query(name);
    std::string value(raw);
    std::free(raw);
    return value;
}

WebOptions optionsFromAddress() {
    WebOptions options;
    options.startScene = query("scene");
    const std::string seed = query("seed");
    std::uint64_t parsed = 0;
    if (!seed.empty() && std::from_chars(seed.data(), seed.data() + seed.size(), parsed).ec == std::errc{})
        options.seed = parsed;
    options.analytics = query("analytics") != "off";
    options.videos = query("videos") != "off";
    options.language = query("lang");
    return options;
}

EM_BOOL stepFrame(double, void* game) {
    static_cast<WebGame*>(game)->frame(emscripten_get_now());
    return EM_TRUE;
}

// The hooks the page offers tests: Module.zenvi.dump(), Module.zenvi.frameStats() and Module.zenvi.assets()
// (what was made on the page's thread, what waits to be kept, and the cache's writes under way); and the page's
// visibility and its leaving, told to the game the moment they happen (a hidden page runs no frames).
EM_JS(void, zenvi_main_offer_hooks, (WebGame* game), {
    const z = (Module.zenvi = Module.zenvi || {});
    document.addEventListener("visibilitychange", () => Module._zenvi_web_visibility(game, document.hidden ? 0 : 1));
    window.addEventListener("pagehide", () => Module._zenvi_web_page_left(game));
    z.dump = () => JSON.parse(UTF8ToString(Module._zenvi_web_dump(game)));
    z.frameStats = () => JSON.parse(UTF8ToString(Module._zenvi_web_frame_stats(game)));
    z.assets = () => Object.assign(JSON.parse(UTF8ToString(Module._zenvi_web_assets(game))),
                                   {writing: z.kept ? z.kept.writing : 0, off: !!(z.kept && z.kept.off)});
    z.ready = true;
    performance.mark("game made");
});

}  // namespace

extern "C" {
EMSCRIPTEN_KEEPALIVE const char* zenvi_web_dump(WebGame* game) { return game->dump().c_str(); }
EMSCRIPTEN_KEEPALIVE const char* zenvi_web_frame_stats(WebGame* game) { return game->takeFrameStats().c_str(); }
EMSCRIPTEN_KEEPALIVE const char* zenvi_web_assets(WebGame* game) { return game->assetFigures().c_str(); }
EMSCRIPTEN_KEEPALIVE void zenvi_web_visibility(WebGame* game, int visible) { game->visibilityChanged(visible != 0); }
EMSCRIPTEN_KEEPALIVE void zenvi_web_page_left(WebGame* game) { game->pageLeft(); }
}

int main() {
    // The game lives as long as the page: the frame loop keeps it, and nothing lets it go.
    auto game = std::make_unique<WebGame>(optionsFromAddress());
    WebGame* const running = game.release();
    zenvi_main_offer_hooks(running);
    // The first frame is drawn as soon as the game is made, not in the next animation frame: the page shows it at
    // the next one the browser paints.
    running->frame(emscripten_get_now());
    // A frame per animation frame, as the browser paces them; this loop (unlike emscripten_set_main_loop) needs
    // none of emscripten's own page library.
    emscripten_request_animation_frame_loop(&stepFrame, running);
    return 0;
}
