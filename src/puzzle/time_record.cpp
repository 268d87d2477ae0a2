// TimeRecord reads once: a record that changes later shows on the next start of the scene.
#include "puzzle/time_record.h"

#include "platform/engine.h"
#include "puzzle/record_display.h"
#include "puzzle/time_text.h"

namespace zenvi::puzzle {

void TimeRecord::onStart() {
    showRecordedTime(engine().store(), keyName, timerTextEnd.get(), clockTextTenths);
}

}  // namespace zenvi::puzzle
