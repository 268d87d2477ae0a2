// Stepping the level number inside an unlock id, character by character.
#include "puzzle/next_level.h"

namespace zenvi::puzzle {

namespace {

char up(char c) { return static_cast<char>(c + 1); }

std::string stepWithoutCarry(std::string c) {
    const std::size_t digit = c[2] == 'L' ? 3 : 2;
    if (c.size() <= digit) return c;
    c[digit] = up(c[digit]);
    return c;
}

// The digit the number starts at is read first; a one-digit 9 becomes 10, a number 1x becomes 1(x+1).
std::string stepWithCarry(std::string c, NextLevelRule rule) {
    const std::size_t first = c[2] == 'L' ? 3 : 2;
    if (c.size() <= first) return c;
    if (c[first] < '9') {
        if (c.size() <= first + 1) return c;
        c[first + 1] = up(c[first + 1]);
        return c;
    }
    if (rule == NextLevelRule::StepWithCarryZero) {
        c[first] = '1';
        return c + "0";
    }
    if (c.size() <= first + 1) return c;
    c[first] = '1';
    c[first + 1] = '0';
    return c + "H";
}

}  // namespace

std::string nextUnlockId(std::string_view unlockId, NextLevelRule rule) {
    std::string c(unlockId);
    if (c.size() < 3) return c;
    return rule == NextLevelRule::StepWithoutCarry ? stepWithoutCarry(std::move(c)) : stepWithCarry(std::move(c), rule);
}

}  // namespace zenvi::puzzle
