// The path field: the keyboard's text for this frame applied to what was typed so far.
#include "scenes/own_path_entry.h"

#include "platform/engine.h"
#include "platform/utf8.h"
#include "scenes/own_browser_page.h"

namespace zenvi::scenes {
namespace {

// The byte where the last whole character of the text starts.
std::size_t lastCharacterStart(std::string_view text) {
    // Steps back over continuation bytes (10xxxxxx) to the byte that leads them. For "aé", bytes
    // 61 C3 A9, it passes A9 and stops at C3, returning 1. Empty text gives 0, so a Backspace then
    // erases nothing.
    std::size_t at = text.size();
    while (at > 0) {
        --at;
        if ((static_cast<unsigned char>(text[at]) & 0xC0u) != 0x80u) break;
    }
    return at;
}

}  // namespace

std::string afterTyping(std::string text, std::string_view typed, std::size_t maxBytes) {
    for (std::size_t at = 0; at < typed.size();) {
        if (typed[at] == '\b') {
            text.erase(lastCharacterStart(text));
            ++at;
            continue;
        }
        const platform::Utf8Step step = platform::decodeUtf8(typed, at);
        const bool keep = step.valid && !platform::isControl(step.codePoint) && !platform::isBidiFormat(step.codePoint);
        // The limit counts bytes, and a character that would pass it is dropped whole, never cut.
        if (keep && text.size() + step.length <= maxBytes) text.append(typed.substr(at, step.length));
        // Skipped input advances too; the loop relies on the length being at least 1 even for
        // invalid bytes.
        at += step.length;
    }
    return text;
}

void PathEntry::setTyped(std::string text) {
    typed = std::move(text);
    show();
}

void PathEntry::show() {
    if (field) field->text = shortenedStart(typed, 32) + "|";
}

void PathEntry::onEnable() {
    // Tied to enabling, so opening and closing the panel that holds this component switches text
    // entry on and off.
    engine().input().setTextEntry(true);
    show();
}

void PathEntry::onDisable() { engine().input().setTextEntry(false); }

void PathEntry::onFrame() {
    const std::string& text = engine().input().textThisFrame();
    if (text.empty()) return;
    typed = afterTyping(std::move(typed), text, maxBytes);
    show();
}

void PathEntry::visitFields(platform::FieldVisitor& v) {
    v.field("typed", typed);
    v.field("field", field);
}

}  // namespace zenvi::scenes
