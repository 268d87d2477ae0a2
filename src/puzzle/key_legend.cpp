// The legend fades by the game clock, so a pause holds it where it is.
#include "puzzle/key_legend.h"

#include <algorithm>

#include "platform/engine.h"

namespace zenvi::puzzle {
namespace {

// Index into shownFor_; every source other than the keyboard shares slot 1.
int slotOf(platform::KeySource source) {
    return source == platform::KeySource::Keyboard ? 0 : 1;
}

void setOpacity(platform::Graphic* graphic, float opacity, float full) {
    if (graphic == nullptr) return;
    platform::Color c = graphic->color();
    c.a = opacity * full;
    graphic->setColor(c);
}

}  // namespace

// Halfway through the fade this gives 0.5. The clamp makes it land on exactly 0 afterwards, which
// fade() relies on to finish.
float legendOpacity(float seconds) {
    if (seconds <= kLegendHoldSeconds) return 1.0f;
    return std::clamp(1.0f - (seconds - kLegendHoldSeconds) / kLegendFadeSeconds, 0.0f, 1.0f);
}

// The result points into `words`, so it is valid only as long as the caller's object; null means
// neither keys nor gamepad.
const std::string* wordsFor(const KeyWords& words, platform::InputDevice device) {
    if (device == platform::InputDevice::Keyboard) return &words.keyboard;
    if (device == platform::InputDevice::Gamepad) return &words.gamepad;
    return nullptr;
}

void KeyLegend::onFrame() {
    // Keys that a menu in front (the pause card, the end menu) took are not the puzzle's.
    if (!engine().focus().keysTakenThisFrame()) {
        // Each source brings the legend up once. Keys a menu took do not use up that one showing.
        for (const platform::KeyPress& press : engine().input().keysPressedThisFrame())
            if (!shownFor_[slotOf(press.source())]) show(press.source());
    }
    if (showing_) fade();
}

void KeyLegend::show(platform::KeySource source) {
    shownFor_[slotOf(source)] = true;
    if (platform::Text* const text = line.get())
        text->text = source == platform::KeySource::Keyboard ? words.keyboard : words.gamepad;
    // Restarting the time gives a second source its full hold, even if the first one's legend is
    // still fading.
    shownAt_ = engine().clock().time();
    showing_ = true;
    if (platform::SceneObject* const shown = panel.get()) shown->setActive(true);
}

// Runs in the same frame as show(), so the alpha left at 0 by an earlier fade is back to full at
// once. At 0 the panel is switched off and the fading stops until the next show().
void KeyLegend::fade() {
    const float opacity = legendOpacity(engine().clock().time() - shownAt_);
    setOpacity(back.get(), opacity, backOpacity);
    setOpacity(line.get(), opacity, 1.0f);
    if (opacity > 0.0f) return;
    showing_ = false;
    if (platform::SceneObject* const shown = panel.get()) shown->setActive(false);
}

void KeyLegend::visitFields(platform::FieldVisitor& v) {
    v.field("panel", panel);
    v.field("back", back);
    v.field("line", line);
    v.field("keyboardWords", words.keyboard);
    v.field("gamepadWords", words.gamepad);
}

void HowToPlayKeys::onFrame() {
    platform::Text* const shown = text.get();
    if (shown == nullptr) return;
    const std::string* const keys = wordsFor(words, engine().input().lastDevice());
    // A device without key words falls back to the pointer's text.
    const std::string& wanted = keys != nullptr ? *keys : pointerWords;
    if (shown->text != wanted) shown->text = wanted;
}

}  // namespace zenvi::puzzle
