// The hint counter's steps and the hint control's press; a missing counter or text is skipped.
#include "progress/count_plus.h"

#include <string>

#include "platform/scene_object.h"

namespace zenvi::progress {

void CountPlus::UpdateCount() {
    curCount = countedHint(curCount);
    count = curCount;
    if (platform::Text* const shown = CountP.get()) shown->text = std::to_string(count);
}

void CountPlus::CountZero() { curCount = 0; }

void CountPlus::visitFields(platform::FieldVisitor& v) {
    v.field("curCount", curCount);
    v.field("maxCount", maxCount);
    v.field("CountP", CountP);
    v.field("count", count);
}

void Podskazka::onStart() { CP = sceneObject().getComponent<CountPlus>(); }

void Podskazka::AddP() {
    CountPlus* const counter = CP.get();
    if (counter && hintAllowed(CountPlus::curCount, counter->maxCount)) counter->UpdateCount();
}

}  // namespace zenvi::progress
