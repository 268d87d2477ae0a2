// Time texts: minutes by integer division, seconds of the minute rounded after, halfway away from zero.
#include "puzzle/time_text.h"

#include <gtest/gtest.h>

#include <limits>

namespace zenvi::puzzle {
namespace {

struct TimeCase {
    float seconds;
    const char* clock;
    const char* tenths;
};

TEST(TimeText, MinutesColonSecondsWithoutLeadingZeros) {
    const TimeCase cases[] = {
        {0.0f, "0:0", "0:0.0"},        {65.04f, "1:5", "1:5.0"},   {65.2f, "1:5", "1:5.2"},
        {754.26f, "12:34", "12:34.3"}, {83.47f, "1:23", "1:23.5"}, {60.0f, "1:0", "1:0.0"},
        {3600.0f, "60:0", "60:0.0"},   {9.0f, "0:9", "0:9.0"},     {600.04f, "10:0", "10:0.0"},
    };
    for (const TimeCase& c : cases) {
        EXPECT_EQ(clockText(c.seconds), c.clock) << c.seconds;
        EXPECT_EQ(clockTextTenths(c.seconds), c.tenths) << c.seconds;
    }
}

TEST(TimeText, SecondsRoundAfterTheMinutesAreTakenSoTheyCanReachSixty) {
    const TimeCase cases[] = {
        {59.7f, "0:60", "0:59.7"},  {119.6f, "1:60", "1:59.6"},  {59.5f, "0:60", "0:59.5"},
        {59.96f, "0:60", "0:60.0"}, {179.99f, "2:60", "2:60.0"}, {59.4f, "0:59", "0:59.4"},
    };
    for (const TimeCase& c : cases) {
        EXPECT_EQ(clockText(c.seconds), c.clock) << c.seconds;
        EXPECT_EQ(clockTextTenths(c.seconds), c.tenths) << c.seconds;
    }
}

TEST(TimeText, ExactHalvesRoundAwayFromZeroAndNearHalvesByTheFloatsOwnValue) {
    // 0.5, 2.5 and 0.25 are exact halves, where round-half-even would go down; 0.35f lies just below
    // 0.35 and 12.35f just above, which a product rounded to float would blur into halves.
    const TimeCase cases[] = {
        {0.5f, "0:1", "0:0.5"},  {2.5f, "0:3", "0:2.5"},   {0.25f, "0:0", "0:0.3"},
        {0.75f, "0:1", "0:0.8"}, {0.35f, "0:0", "0:0.3"},  {12.35f, "0:12", "0:12.4"},
        {62.5f, "1:3", "1:2.5"}, {60.05f, "1:0", "1:0.0"},  // 60.05f is 60.049999…
    };
    for (const TimeCase& c : cases) {
        EXPECT_EQ(clockText(c.seconds), c.clock) << c.seconds;
        EXPECT_EQ(clockTextTenths(c.seconds), c.tenths) << c.seconds;
    }
}

TEST(TimeText, ADamagedRecordGivesATextAndNeverAnUndefinedConversion) {
    constexpr float kInf = std::numeric_limits<float>::infinity();
    const TimeCase cases[] = {
        {std::numeric_limits<float>::quiet_NaN(), "0:0", "0:0.0"},
        {kInf, "0:0", "0:0.0"},
        {-kInf, "0:0", "0:0.0"},
        {1.0e30f, "35791392:0", "35791392:0.0"},  // saturates at the largest float below 2^31
    };
    for (const TimeCase& c : cases) {
        EXPECT_EQ(clockText(c.seconds), c.clock) << c.seconds;
        EXPECT_EQ(clockTextTenths(c.seconds), c.tenths) << c.seconds;
    }
}

}  // namespace
}  // namespace zenvi::puzzle
