// Quarter turns composed one product at a time, so the rounding is the same as a tap's.
#include "puzzle/quarter_turn.h"

namespace zenvi::puzzle {

platform::Quat quarterTurned(platform::Quat orientation) {
    return orientation * platform::quarterTurn();
}

platform::Quat quarterTurnedTimes(platform::Quat orientation, std::int32_t turns) {
    for (std::int32_t i = 0; i < turns; ++i) orientation = quarterTurned(orientation);
    return orientation;
}

bool isUpright(platform::Quat orientation) {
    return orientation.z == 0.0f;
}

}  // namespace zenvi::puzzle
