// RandomRot: the spin-up as a timed routine; the first turn comes at once.
#include "puzzle/random_rot.h"

#include "platform/engine.h"
#include "platform/scene_object.h"
#include "puzzle/quarter_turn.h"
#include "puzzle/spin_schedule.h"

namespace zenvi::puzzle {

void RandomRot::onStart() {
    startRoutine(Spin());
}

platform::Routine RandomRot::Spin() {
    randomValue = engine().random().range(kSpinTurnsMin, kSpinTurnsEnd);
    timeInterval = kSpinQuickWait;
    turnsMade_ = 0;
    for (std::int32_t i = 0; i < randomValue; ++i) {
        spinning_ = true;  // again after every wait, in case the object was switched off and on meanwhile
        platform::Transform& tile = transform();
        tile.setLocalRotation(quarterTurned(tile.localRotation()));
        ++turnsMade_;
        if (spinSlowsAfter(i, randomValue)) timeInterval = kSpinSlowWait;
        co_await platform::WaitSeconds{timeInterval};
    }
    spinning_ = false;
}

void RandomRot::visitFields(platform::FieldVisitor& v) {
    v.field("randomValue", randomValue);
    v.field("timeInterval", timeInterval);
}

}  // namespace zenvi::puzzle
