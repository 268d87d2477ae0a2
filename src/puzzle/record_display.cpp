// Record display: an absent record reads as 0.0 and so shows as a zero time.
#include "puzzle/record_display.h"

#include "puzzle/best_times.h"

namespace zenvi::puzzle {

void showRecordedTime(const platform::SavedState& store, std::string_view recordKey, platform::Text* display,
                      TimeFormat format) {
    if (display == nullptr) return;
    display->text = format(recordedTime(store, recordKey));
}

}  // namespace zenvi::puzzle
