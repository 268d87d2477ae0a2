// RewardTime shows the record in the running clock's form, so it matches what the player saw.
#include "puzzle/reward_time.h"

#include "platform/engine.h"
#include "puzzle/record_display.h"
#include "puzzle/time_text.h"

namespace zenvi::puzzle {

void RewardTime::onStart() {
    showRecordedTime(engine().store(), keyName, text.get(), clockText);
}

}  // namespace zenvi::puzzle
