// The coin award at the end of a puzzle: a sum for finishing, a no-hint bonus and a quick-finish bonus.
#pragma once

#include <cstdint>
#include <span>

namespace zenvi::progress {

// The award panel's values as the scene sets them.
struct AwardRule {
    std::int32_t coinsGive = 0;
    std::int32_t coinsAlert = 0;
    std::int32_t coinsTime = 0;
    float timePuzzle = 0.0f;  // seconds; finishing exactly at the limit still earns the bonus
};

// What the panel shows and what is saved.
struct Award {
    std::int32_t win = 0;    // shown as the finishing sum
    std::int32_t alert = 0;  // the no-hint bonus paid (0 when a hint was used)
    std::int32_t time = 0;   // the quick-finish bonus paid
    std::int32_t sum = 0;    // win + alert + time
    std::int32_t newBalance = 0;
};

// Pays the rule's parts onto the balance. `finishTimes` holds, in flag order, the finishing time of each
// controller class whose flag the panel has set (one for a well-made scene); each is tested as the panel
// does, and a failed test stops later ones from paying. Sums are held within the 32-bit range, so a
// huge balance read from a save never wraps round to a debt.
Award computeAward(std::int32_t balance, AwardRule rule, std::uint8_t hintsUsed, std::span<const float> finishTimes);

}  // namespace zenvi::progress
