// The next level's unlock id by each controller's rule, with the short ids that open no next level.
#include "puzzle/next_level.h"

#include <gtest/gtest.h>

namespace zenvi::puzzle {
namespace {

TEST(NextLevel, EachRuleStepsTheLevelNumberAsTheLevelButtonsExpect) {
    using enum NextLevelRule;
    struct Case {
        NextLevelRule rule;
        std::string_view from, to;
    };
    const Case cases[] = {
        {StepWithoutCarry, "LVL1", "LVL2"},      {StepWithoutCarry, "LVL8", "LVL9"},
        {StepWithoutCarry, "03L5", "03L6"},      {StepWithoutCarry, "03L8", "03L9"},
        {StepWithoutCarry, "03L7H", "03L8H"},    {StepWithoutCarry, "AB7", "AB8"},  // no "L": the number at index 2
        {StepWithoutCarry, "LVL9", "LVL:"},      // no carry: 9 becomes the next character
        {StepWithCarryZero, "LVL9", "LVL10"},    {StepWithCarryZero, "LVL10", "LVL11"},
        {StepWithCarryZero, "03L9", "03L10"},    {StepWithCarryZero, "03L13", "03L14"},
        {StepWithCarryZero, "AB9", "AB10"},      {StepWithCarryZero, "AB12", "AB13"},
        {StepWithCarryH, "LVL9H", "LVL10H"},     {StepWithCarryH, "LVL12H", "LVL13H"},
        {StepWithCarryH, "03L9H", "03L10H"},     {StepWithCarryH, "03L13H", "03L14H"},
    };
    for (const Case& c : cases) EXPECT_EQ(nextUnlockId(c.from, c.rule), c.to) << c.from;
}

TEST(NextLevel, AnIdTooShortForTheRuleStaysAsItIs) {
    using enum NextLevelRule;
    struct Case {
        NextLevelRule rule;
        std::string_view id;
    };
    const Case cases[] = {
        {StepWithoutCarry, ""},  {StepWithoutCarry, "L1"},  {StepWithoutCarry, "LVL"},
        {StepWithCarryZero, "L1"}, {StepWithCarryZero, "LVL"}, {StepWithCarryZero, "LVL1"},  // would change index 4
        {StepWithCarryH, "LVL"},  {StepWithCarryH, "LVL9"},  // the carry changes index 4
        {StepWithCarryH, "LVL5"},
    };
    for (const Case& c : cases) EXPECT_EQ(nextUnlockId(c.id, c.rule), c.id) << '"' << c.id << '"';
}

}  // namespace
}  // namespace zenvi::puzzle
