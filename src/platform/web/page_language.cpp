// The browser's languages and the page's language marks.
#include "platform/web/page_language.h"

#include <emscripten.h>

#include <algorithm>
#include <cstdlib>

#include "platform/platform_texts.h"

namespace zenvi::platform::web {
namespace {

// The preferred languages as one string, a newline between tags.
EM_JS(char*, zenvi_page_languages, (), {
    let tags = Array.isArray(navigator.languages) ? navigator.languages.filter((tag) => !!tag) : [];
    if (!tags.length && navigator.language) tags = [navigator.language];
    const text = tags.join("\n");
    const size = lengthBytesUTF8(text) + 1;
    const out = _malloc(size);
    stringToUTF8(text, out, size);
    return out;
});

// Elements the page lacks are skipped one by one, so a missing canvas does not keep the hint from
// changing. Each element gets its own lang because one already set on it would win over the
// root's.
EM_JS(void, zenvi_page_show_language, (const char* codePtr, const char* labelPtr, const char* hintPtr), {
    const code = UTF8ToString(codePtr);
    document.documentElement.lang = code;
    const canvas = document.getElementById("zenvi");
    if (canvas) {
        canvas.lang = code;
        canvas.setAttribute("aria-label", UTF8ToString(labelPtr));
    }
    const live = document.getElementById("zenvi-live");
    if (live) live.lang = code;
    const hint = document.getElementById("turn-hint");
    if (hint) {
        hint.lang = code;
        hint.textContent = UTF8ToString(hintPtr);
    }
});

}  // namespace

// The tags arrive in one allocated block, copied and then freed here. For "pl\nen" the loop yields
// "pl" and "en" in the browser's order; when the browser names no language the text is empty and
// so is the result.
std::vector<std::string> browserLanguages() {
    char* const raw = zenvi_page_languages();
    const std::string text(raw);
    std::free(raw);
    std::vector<std::string> tags;
    for (std::size_t start = 0; start < text.size();) {
        // Without a further newline, find returns npos, the largest size, and min turns it into
        // the end of the text.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        if (end > start) tags.push_back(text.substr(start, end - start));
        start = end + 1;
    }
    return tags;
}

void showPageLanguage(const TextCatalog& texts) {
    // The strings own terminated copies of the words, which the JavaScript side needs to find
    // where each text ends.
    const std::string label(texts.text(kPageCanvasLabel));
    const std::string hint(texts.text(kPageTurnHint));
    zenvi_page_show_language(texts.language().c_str(), label.c_str(), hint.c_str());
}

void PageLanguage::follow() {
    // Until the catalogue is installed, nothing is shown or remembered. The remembered code starts
    // empty, so the first language found afterwards differs from it and gets shown.
    if (!texts_.installed() || texts_.language() == shown_) return;
    shown_ = texts_.language();
    showPageLanguage(texts_);
}

}  // namespace zenvi::platform::web
