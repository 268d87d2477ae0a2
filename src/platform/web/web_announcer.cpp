// The live region's text, set from the game; the page keeps a short history in a data attribute.
#include "platform/web/web_announcer.h"

#include <emscripten.h>

#include <string>

namespace zenvi::platform::web {
namespace {

EM_JS(void, zenvi_announce, (const char* text), {
    const region = document.getElementById("zenvi-live");
    if (!region) return;
    const line = UTF8ToString(text);
    region.textContent = line;
    const said = (region.dataset.said ? JSON.parse(region.dataset.said) : []).concat([line]).slice(-50);
    region.dataset.said = JSON.stringify(said);
});

EM_JS(int, zenvi_prefers_reduced_motion, (), {
    return window.matchMedia && window.matchMedia("(prefers-reduced-motion: reduce)").matches ? 1 : 0;
});

}  // namespace

void WebAnnouncer::announce(std::string_view text) {
    if (text.empty()) return;
    const std::string line(text);
    zenvi_announce(line.c_str());
}

bool browserPrefersReducedMotion() { return zenvi_prefers_reduced_motion() != 0; }

}  // namespace zenvi::platform::web
