// The spin-up schedule in whole numbers, so the halfway point never depends on a rounding mode.
#include "puzzle/spin_schedule.h"

namespace zenvi::puzzle {

std::int32_t halfRoundedToEven(std::int32_t turns) {
    const std::int32_t lower = turns >= 0 ? turns / 2 : -((-turns + 1) / 2);
    if (turns % 2 == 0) return lower;
    // Exactly halfway between lower and lower + 1: take the even one.
    return lower % 2 == 0 ? lower : lower + 1;
}

bool spinSlowsAfter(std::int32_t turnIndex, std::int32_t turns) {
    return turnIndex > halfRoundedToEven(turns);
}

std::vector<float> spinWaits(std::int32_t turns) {
    std::vector<float> waits;
    float wait = kSpinQuickWait;
    for (std::int32_t i = 0; i < turns; ++i) {
        if (spinSlowsAfter(i, turns)) wait = kSpinSlowWait;
        waits.push_back(wait);
    }
    return waits;
}

}  // namespace zenvi::puzzle
