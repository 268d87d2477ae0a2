// The statistics tallies: what one finish adds, the streak across days, and the bound on the day keys.
#include "progress/play_stats.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/memory_store.h"

namespace zenvi::progress {
namespace {

// Each test fills its own MemoryStore and reads the result back through the statistics readers or
// by raw key, so no state passes between tests. Days are handed in explicitly as offsets from this
// base, which makes streaks and slot reuse repeatable without a clock. Most tests go through
// recordFinish; the solved and stars test writes puzzle keys directly.
constexpr platform::DayNumber kMonday = 20000;

std::size_t statsKeyCount(const platform::SavedState& store) {
    std::size_t count = 0;
    // Counting by prefix means a new kind of statistics key is counted here too, and so comes
    // under the bound tested below.
    for (const platform::StoreEntry& entry : store.entries()) count += entry.key.starts_with("Stat.") ? 1 : 0;
    return count;
}

TEST(PlayStats, AFinishAddsToItsGridItsPackItsDayAndTheTotals) {
    platform::MemoryStore store;
    recordFinish(store, {StatsGrid::X3H, 4, 50.0f, true}, kMonday);
    recordFinish(store, {StatsGrid::X3H, 4, 30.0f, true}, kMonday);
    recordFinish(store, {StatsGrid::Jigsaw, 0, 0.0f, false, "Stat.done.Jigsaw"}, kMonday);

    const PlayTallies tallies = readTallies(store, kMonday);
    EXPECT_EQ(tallies.finishes, 3);
    EXPECT_FLOAT_EQ(tallies.playSeconds, 80.0f);  // the untimed jigsaw adds no time
    const GridTally& swap = tallies.grids[static_cast<std::size_t>(StatsGrid::X3H)];
    EXPECT_EQ(swap.finishes, 2);
    EXPECT_EQ(swap.timedFinishes, 2);
    EXPECT_FLOAT_EQ(swap.seconds, 80.0f);
    EXPECT_FLOAT_EQ(swap.bestSeconds, 30.0f);
    const GridTally& jigsaw = tallies.grids[static_cast<std::size_t>(StatsGrid::Jigsaw)];
    EXPECT_EQ(jigsaw.finishes, 1);
    EXPECT_EQ(jigsaw.timedFinishes, 0);
    // Packs count from 1 and the array from 0, so pack 4 sits at index 3. The jigsaw's pack 0 must
    // not spill into pack 1's tally.
    EXPECT_EQ(tallies.packFinishes[3], 2);
    EXPECT_EQ(tallies.packFinishes[0], 0);
    EXPECT_EQ(store.getInt("Stat.done.Jigsaw"), 1);
    // The jigsaw was recorded last, yet the last pack and hard flag still come from the finish
    // before it.
    EXPECT_EQ(store.getInt("Stat.lastPack"), 4);
    EXPECT_EQ(store.getInt("Stat.lastHard"), 1);
    EXPECT_EQ(finishesPerDay(store, kMonday, 3), (std::vector<std::int32_t>{0, 0, 3}));
}

TEST(PlayStats, FinishesLeaveEveryOtherKeyAsItWas) {
    platform::MemoryStore store;
    store.setFloat("1-1x2", 12.5f);
    store.setInt("1-1x2#", 1);
    store.setInt("coins", 40);
    // Nine seconds beats the stored 12.5, so a recorder that also updated the puzzle's best time
    // would be caught.
    recordFinish(store, {StatsGrid::X2, 1, 9.0f}, kMonday);
    EXPECT_FLOAT_EQ(store.getFloat("1-1x2"), 12.5f);
    EXPECT_EQ(store.getInt("1-1x2#"), 1);
    EXPECT_EQ(store.getInt("coins"), 40);
    for (const platform::StoreEntry& entry : store.entries())
        EXPECT_TRUE(entry.key.starts_with("Stat.") || entry.key == "1-1x2" || entry.key == "1-1x2#" ||
                    entry.key == "coins")
            << entry.key;
}

// Days played, as offsets from the first, with the streak expected after each day and read on a later day.
struct StreakCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits or
    // underscores.
    const char* name;
    // In the order recorded; a day may repeat or go backwards.
    std::vector<int> days;
    int readOn;
    std::int32_t current;
    std::int32_t longest;
};

class Streaks : public ::testing::TestWithParam<StreakCase> {};

TEST_P(Streaks, CountDaysInARow) {
    const StreakCase& c = GetParam();
    platform::MemoryStore store;
    for (const int day : c.days) recordFinish(store, {StatsGrid::X2, 1, 10.0f}, kMonday + day);
    // The current streak depends on the day of reading: days 0, 1, 2 give 3 when read on day 3 but
    // 0 on day 4, while the longest stays 3.
    const StreakTally streak = readTallies(store, kMonday + c.readOn).streak;
    EXPECT_EQ(streak.current, c.current);
    EXPECT_EQ(streak.longest, c.longest);
}

// One day back, as in 0, 1, 2, 1, keeps the run of 3; nine days back, from 12 to 3, starts a new
// run of 1 and leaves the longest at 3.
INSTANTIATE_TEST_SUITE_P(
    Days, Streaks,
    ::testing::Values(StreakCase{"NoPlay", {}, 0, 0, 0}, StreakCase{"OneDayTwice", {0, 0}, 0, 1, 1},
                      StreakCase{"TodayAndTomorrow", {0, 1}, 1, 2, 2},
                      StreakCase{"StillAliveTheDayAfter", {0, 1, 2}, 3, 3, 3},
                      StreakCase{"BrokenByAMissedDay", {0, 1, 2}, 4, 0, 3},
                      StreakCase{"AGapStartsAgain", {0, 1, 2, 5, 6}, 6, 2, 3},
                      StreakCase{"TheClockSetBackADayChangesNothing", {0, 1, 2, 1}, 2, 3, 3},
                      StreakCase{"ADayFarBackStartsAgain", {10, 11, 12, 3}, 3, 1, 3},
                      StreakCase{"ANewLongestRun", {0, 1, 5, 6, 7, 8}, 8, 4, 4}),
    [](const ::testing::TestParamInfo<StreakCase>& info) { return std::string(info.param.name); });

TEST(PlayStats, DaysBeyondTheKeptOnesDropOutAndTheKeysStayBounded) {
    platform::MemoryStore store;
    // The loop must outlast kDaysKept, or day slots would still be filling afterwards and the
    // later count would differ.
    for (int day = 0; day < 130; ++day) {
        recordFinish(store, {StatsGrid::X2, 1 + day % 14, 5.0f}, kMonday + day);
        if (day % 3 == 0) recordFinish(store, {StatsGrid::X8H, 1, 5.0f, true}, kMonday + day);
    }
    const std::size_t afterMonths = statsKeyCount(store);
    // Two keys per kept day, and the grid, pack and total keys, whatever the length of play.
    EXPECT_LE(afterMonths, 2u * kDaysKept + 4u * kStatsGridCount + kStatsPackCount + 10u);
    // Reuses a grid and pack already seen, so only the day slots could add keys. With one finish a
    // day, a slot that kept its old count would show more than 1.
    for (int day = 130; day < 400; ++day) recordFinish(store, {StatsGrid::X2, 1, 5.0f}, kMonday + day);
    EXPECT_EQ(statsKeyCount(store), afterMonths);

    const platform::DayNumber today = kMonday + 399;
    // Oldest day first, today last. Asking for ten more than are kept puts the dropped days at
    // indexes 0 to 9.
    const std::vector<std::int32_t> lastDays = finishesPerDay(store, today, kDaysKept + 10);
    ASSERT_EQ(lastDays.size(), static_cast<std::size_t>(kDaysKept + 10));
    for (std::size_t i = 0; i < 10; ++i) EXPECT_EQ(lastDays[i], 0) << "a day older than kept, " << i;
    for (std::size_t i = 10; i < lastDays.size(); ++i) EXPECT_EQ(lastDays[i], 1) << "day " << i;
    // More days than the store keeps, so the longest run cannot be recounted from the day keys.
    EXPECT_EQ(readTallies(store, today).streak.longest, 400);
}

TEST(PlayStats, ADayComingBackToItsSlotStartsFromOne) {
    platform::MemoryStore store;
    recordFinish(store, {StatsGrid::X2, 1, 5.0f}, kMonday);
    recordFinish(store, {StatsGrid::X2, 1, 5.0f}, kMonday);
    // Exactly kDaysKept later falls in the same slot, which held 2; adding to it would give 3
    // rather than 1.
    recordFinish(store, {StatsGrid::X2, 1, 5.0f}, kMonday + kDaysKept);
    EXPECT_EQ(finishesPerDay(store, kMonday + kDaysKept, 1), (std::vector<std::int32_t>{1}));
    EXPECT_EQ(finishesPerDay(store, kMonday, 1),
              (std::vector<std::int32_t>{0}));  // its slot went to the new day
}

TEST(PlayStats, SolvedAndStarsReadTheBestTimeAndStarKeys) {
    platform::MemoryStore store;
    store.setFloat("1-1x2", 14.0f);
    store.setFloat("1-2x2", 0.0f);  // finished, though at no time
    store.setInt("*1-1x2", 3);
    store.setInt("*1-2x2", 7);  // damaged: counts as none
    store.setInt("*1-3x2", 2);
    const std::vector<std::string> keys{"1-1x2", "1-2x2", "1-3x2", "1-4x2"};
    const SolvedCount solved = solvedOf(store, keys);
    EXPECT_EQ(solved.solved, 2);
    EXPECT_EQ(solved.total, 4);
    // The stored zero counts as solved but not as a best time, or this would be 0.
    EXPECT_FLOAT_EQ(solved.bestSeconds, 14.0f);
    // 3 + 0 + 2: the third puzzle's stars count although it has no stored time.
    EXPECT_EQ(starsOf(store, keys), 5);
}

}  // namespace
}  // namespace zenvi::progress
