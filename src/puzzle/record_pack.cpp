// The pack total is shown in the running clock's form, as the single records on the level buttons are.
#include "puzzle/record_pack.h"

#include <vector>

#include "platform/engine.h"
#include "puzzle/best_times.h"
#include "puzzle/time_text.h"

namespace zenvi::puzzle {

void RecordPack::visitFields(platform::FieldVisitor& v) {
    for (std::size_t i = 0; i < PZ.size(); ++i) v.field("PZ" + std::to_string(i + 1), PZ[i]);
    for (std::size_t i = 0; i < PZH.size(); ++i) v.field("PZ" + std::to_string(i + 1) + "H", PZH[i]);
    v.field("FullTime", FullTime);
}

void RecordPack::onStart() {
    std::vector<std::string> keys(PZ.begin(), PZ.end());
    keys.insert(keys.end(), PZH.begin(), PZH.end());
    const float total = totalRecordedTime(engine().store(), keys);
    if (platform::Text* const shown = FullTime.get()) shown->text = clockText(total);
}

}  // namespace zenvi::puzzle
