// The next level's unlock id, formed from a level's own id by the rule of its controller.
#pragma once

#include <string>
#include <string_view>

namespace zenvi::puzzle {

// How a controller steps its level number: one digit up with no carry (the 2×2 and 3×3 swap lists), or
// with the carry from 9 to 10, the new id then ending in "0" or in "H" (the 3×3 and 4×4 swap lists).
enum class NextLevelRule { StepWithoutCarry, StepWithCarryZero, StepWithCarryH };

// The level number starts after "L" at index 2 ("03L5", "LVL1" has its "L" at index 2 too), or at
// index 2 itself. An id too short for a character the rule reads or changes gives itself back, so the
// finish then opens only its own level.
std::string nextUnlockId(std::string_view unlockId, NextLevelRule rule);

}  // namespace zenvi::puzzle
