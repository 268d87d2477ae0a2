// The award sum, step by step as the panel pays it.
#include "progress/coin_award.h"

#include <limits>

namespace zenvi::progress {

namespace {

std::int32_t add(std::int32_t a, std::int32_t b) {
    const std::int64_t sum = static_cast<std::int64_t>(a) + b;
    if (sum > std::numeric_limits<std::int32_t>::max()) return std::numeric_limits<std::int32_t>::max();
    if (sum < std::numeric_limits<std::int32_t>::min()) return std::numeric_limits<std::int32_t>::min();
    return static_cast<std::int32_t>(sum);
}

}  // namespace

Award computeAward(std::int32_t balance, AwardRule rule, std::uint8_t hintsUsed, std::span<const float> finishTimes) {
    Award award;
    award.win = rule.coinsGive;
    award.newBalance = add(balance, rule.coinsGive);
    if (hintsUsed == 0) {
        award.newBalance = add(award.newBalance, rule.coinsAlert);
        award.alert = rule.coinsAlert;
    }
    std::int32_t coinsTime = rule.coinsTime;
    for (const float finished : finishTimes) {
        if (finished <= rule.timePuzzle) {
            award.newBalance = add(award.newBalance, coinsTime);
            award.time = coinsTime;
        } else {
            coinsTime = 0;  // the panel's own value is cleared, so later tests pay nothing either
        }
    }
    award.sum = add(add(award.win, award.alert), award.time);
    return award;
}

}  // namespace zenvi::progress
