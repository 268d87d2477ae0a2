// The skip from the start-up screens to the menu, for a player who has seen them before.
#include "core/skip_to_menu.h"

#include "core/saved_keys.h"
#include "core/scene_names.h"
#include "platform/engine.h"

namespace zenvi::core {

void SkipToMenu::onCreate() {
    skippable_ = skippableAfter(engine().store().getInt(keys::kRateIt, 0));
    if (platform::SceneObject* const shown = hint.get()) shown->setActive(skippable_);
}

void SkipToMenu::onPointerDown(const platform::PointerEvent& /*event*/) { skip(); }

void SkipToMenu::onFrame() {
    if (!engine().input().keysPressedThisFrame().empty()) skip();
}

// A second press before the menu has replaced the scene must not write the start values again.
void SkipToMenu::skip() {
    if (!skippable_ || skipped_) return;
    skipped_ = true;
    if (LoadStart* const opening = countdown.get()) opening->setEnabled(false);
    if (LogoGo* const logo = timeline.get()) logo->setEnabled(false);
    if (writesStartValues) writeStartValues(engine().store());
    engine().loadScene(kMenuScene);
}

void SkipToMenu::visitFields(platform::FieldVisitor& v) {
    v.field("countdown", countdown);
    v.field("timeline", timeline);
    v.field("writesStartValues", writesStartValues);
    v.field("hint", hint);
}

}  // namespace zenvi::core
