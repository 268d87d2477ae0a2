// The browser's clipboard, through the asynchronous clipboard or the old copy command.
#include "platform/web/web_clipboard.h"

#include <emscripten.h>

#include <string>

namespace zenvi::platform::web {
namespace {

// The clipboards alive, so that a copy finishing after one is gone reports to nobody.
EM_JS(void, zenvi_clipboard_attach, (WebClipboard * owner, int attach), {
    const z = (Module.zenvi = Module.zenvi || {});
    z.clipboards = z.clipboards || new Set();
    if (attach) z.clipboards.add(owner);
    else z.clipboards.delete(owner);
});

// 0 when copied at once, 1 while the asynchronous copy runs, 2 when the copy failed.
EM_JS(int, zenvi_clipboard_copy, (WebClipboard * owner, const char* textPtr), {
    const text = UTF8ToString(textPtr);
    const byCommand = function() {
        if (!document.body || !document.execCommand) return false;
        // Selecting the text area moves the focus to it, so the element that had it is kept and
        // gets it back once the area is gone.
        const focused = document.activeElement;
        const area = document.createElement("textarea");
        area.value = text;
        area.setAttribute("readonly", "");
        // The area has to be rendered for its text to be selected, so it is made transparent and
        // one pixel wide, not display:none.
        area.style.cssText = "position:fixed;left:0;top:0;width:1px;height:1px;opacity:0;pointer-events:none";
        document.body.appendChild(area);
        area.select();
        let copied = false;
        // A throw counts like a false result, so the area is removed and the focus restored either
        // way.
        try {
            copied = document.execCommand("copy");
        } catch (e) {
            copied = false;
        }
        document.body.removeChild(area);
        if (focused && focused.focus) focused.focus();
        return copied;
    };
    const clipboard = window.isSecureContext && navigator.clipboard;
    if (!clipboard || !clipboard.writeText) return byCommand() ? 0 : 2;
    clipboard.writeText(text).catch(function(error) {
        // The command is tried even when the owner is gone; the set is checked before the pointer
        // goes back to C++, since the rejection can arrive after the destructor ran.
        if (byCommand() || !Module.zenvi.clipboards.has(owner)) return;
        Module._zenvi_clipboard_failed(owner, error && error.name === "NotAllowedError" ? 1 : 0);
    });
    return 1;
});

}  // namespace

extern "C" EMSCRIPTEN_KEEPALIVE void zenvi_clipboard_failed(WebClipboard* clipboard, int refused) {
    clipboard->reportFailure(refused != 0);
}

WebClipboard::WebClipboard(Log& log) : log_(log) { zenvi_clipboard_attach(this, 1); }

WebClipboard::~WebClipboard() { zenvi_clipboard_attach(this, 0); }

void WebClipboard::setText(std::string_view text) {
    // The temporary string adds the terminating zero and lives until the call returns; the script
    // decodes it at once, so the asynchronous copy doesn't read it later. A result of 1 isn't
    // reported here: its failure arrives through zenvi_clipboard_failed.
    if (zenvi_clipboard_copy(this, std::string(text).c_str()) == 2) reportFailure(false);
}

void WebClipboard::reportFailure(bool refused) {
    log_.error(refused ? "The browser refused to put the text on the clipboard (the page needs focus or permission)"
                       : "Could not put the text on the clipboard in this browser");
}

}  // namespace zenvi::platform::web
