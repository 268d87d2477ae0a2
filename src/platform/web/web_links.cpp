// Opening links in the browser.
#include "platform/web/web_links.h"

#include <emscripten.h>

#include <string>

#include "platform/link_check.h"
#include "platform/log_text.h"

namespace zenvi::platform::web {
namespace {

// True when the browser took the link. With "noopener" window.open gives null even when the tab opened,
// so only a throw (a sandbox or a blocked popup in some browsers) counts as refused.
EM_JS(int, zenvi_links_open, (const char* link), {
    try {
        window.open(UTF8ToString(link), "_blank", "noopener");
        return 1;
    } catch (e) {
        return 0;
    }
});

}  // namespace

void WebLinkOpener::open(std::string_view link) {
    if (!isOpenableLink(link)) {
        log_.error("Refused to open the link " + quotedForLog(link) + ": only http and https links with a host open");
        return;
    }
    if (!zenvi_links_open(std::string(link).c_str())) {
        log_.error("The browser did not open the link " + quotedForLog(link));
        clipboard_.setText(link);
        dialogs_.present(linkNotOpenedMessage(texts_, link));
        return;
    }
    log_.info("Opening the link " + quotedForLog(link) + " in a new tab");
}

}  // namespace zenvi::platform::web
