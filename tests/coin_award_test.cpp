// The coin award: finishing sum, no-hint bonus, quick-finish bonus and its limit.
#include "progress/coin_award.h"

#include <gtest/gtest.h>

#include <limits>
#include <vector>

namespace zenvi::progress {
namespace {

TEST(CoinAward, PaysItsPartsAsThePanelShowsThem) {
    const AwardRule rule{10, 5, 7, 60.0f};
    struct Case {
        std::int32_t balance;
        std::uint8_t hints;
        std::vector<float> finished;
        Award expected;
    };
    const Case cases[] = {
        {100, 0, {42.5f}, {10, 5, 7, 22, 122}},       // every part
        {100, 3, {42.5f}, {10, 0, 7, 17, 117}},       // a hint forfeits the no-hint bonus
        {100, 0, {60.0f}, {10, 5, 7, 22, 122}},       // exactly at the limit still pays
        {100, 0, {60.01f}, {10, 5, 0, 15, 115}},      // just over it does not
        {0, 0, {}, {10, 5, 0, 15, 15}},               // no flag set: no time bonus
        {0, 0, {70.0f, 10.0f}, {10, 5, 0, 15, 15}},   // a failed test clears the bonus for later flags
    };
    for (const Case& c : cases) {
        const Award a = computeAward(c.balance, rule, c.hints, c.finished);
        EXPECT_EQ(a.win, c.expected.win);
        EXPECT_EQ(a.alert, c.expected.alert);
        EXPECT_EQ(a.time, c.expected.time);
        EXPECT_EQ(a.sum, c.expected.sum);
        EXPECT_EQ(a.newBalance, c.expected.newBalance) << "balance " << c.balance;
    }
}

TEST(CoinAward, AHugeSavedBalanceNeverWrapsRound) {
    const float finished[] = {1.0f};
    const Award a = computeAward(std::numeric_limits<std::int32_t>::max() - 3, {10, 5, 7, 60.0f}, 0, finished);
    EXPECT_EQ(a.newBalance, std::numeric_limits<std::int32_t>::max());
    EXPECT_EQ(a.sum, 22);
}

}  // namespace
}  // namespace zenvi::progress
