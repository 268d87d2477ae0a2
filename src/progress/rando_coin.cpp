// The spin's frame step: flicker while it runs, then hand over to the award on the same scene object.
#include "progress/rando_coin.h"

#include "platform/engine.h"
#include "platform/scene_object.h"
#include "progress/award_spin.h"
#include "progress/gift_coin.h"

namespace zenvi::progress {

void RandoCoin::onFrame() {
    StartG += engine().clock().deltaTime();
    const SpinFrame step = spinFrame(StartG, RandomN);
    if (step.flicker) flicker();
    if (!step.finish) return;
    RandomN = false;
    if (GiftCoin* const award = sceneObject().getComponent<GiftCoin>()) award->setEnabled(true);
}

// All four texts show the same number; the first frame shows the value the field started with.
void RandoCoin::flicker() {
    const std::string shown = std::to_string(randomNumber);
    if (!shownStill_)
        for (const platform::Ref<platform::Text>* label : {&WinT, &CountT, &TimeT, &SummT})
            if (platform::Text* const target = label->get()) target->text = shown;
    shownStill_ = engine().reducedMotion();
    // The numbers are drawn all the same, so the run's random source goes on exactly as without the option.
    randomNumber = engine().random().range(kSpinNumberMin, kSpinNumberEnd);
    if (platform::Animator* const panel = RewardPanel.get()) panel->setTrigger(AnimTrigger);
}

void RandoCoin::visitFields(platform::FieldVisitor& v) {
    v.field("randomNumber", randomNumber);
    v.field("StartG", StartG);
    v.field("RandomN", RandomN);
    v.field("WinT", WinT);
    v.field("CountT", CountT);
    v.field("TimeT", TimeT);
    v.field("SummT", SummT);
    v.field("RewardPanel", RewardPanel);
    v.field("AnimTrigger", AnimTrigger);
}

}  // namespace zenvi::progress
