// The statistics screen's values from a save: solved of all by grid and pack, and a damaged save read safely.
#include "scenes/statistics_summary.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "platform/memory_store.h"

namespace zenvi::scenes {
namespace {

// The tests write raw keys into a memory store, have summarise() turn them into the screen's
// values for a fixed day, and compare the result. Passing the day in keeps streaks and daily
// counts independent of the real date. Durations are checked separately, as the text the player
// reads.
constexpr platform::DayNumber kToday = 20700;

// Three puzzles are solved by a best time and two by a flag, which makes 5; the star keys add 2 +
// 3 + 1 = 6. Stars do not add to the solved count.
TEST(StatisticsSummary, SolvedCountsEveryPuzzleOnceByItsBestTimeOrItsFlag) {
    platform::MemoryStore store;
    store.setFloat("3-2x3", 61.0f);
    store.setFloat("3-2x4H", 95.0f);
    store.setFloat("S1GameEasy", 40.0f);
    store.setInt("Stat.done.6GameEasy4x4", 1);
    store.setInt("Stat.done.Jigsaw", 1);
    store.setInt("*3-2x3", 2);
    store.setInt("*S1GameEasy", 3);
    store.setInt("*Jigsaw", 1);
    const StatisticsSummary summary = summarise(store, kToday);
    EXPECT_EQ(summary.solved.solved, 5);
    // The sum is 461, the total the statistics screen shows.
    EXPECT_EQ(summary.solved.total, 448 + 12 + 1);
    EXPECT_EQ(summary.stars, 6);
    const auto grid = [&](progress::StatsGrid g) { return summary.grids[static_cast<std::size_t>(g)]; };
    EXPECT_EQ(grid(progress::StatsGrid::X3).solved.solved, 1);
    EXPECT_EQ(grid(progress::StatsGrid::X3).solved.total, 84);
    EXPECT_FLOAT_EQ(grid(progress::StatsGrid::X3).bestSeconds, 61.0f);
    EXPECT_EQ(grid(progress::StatsGrid::X8H).solved.total, 28);
    EXPECT_EQ(grid(progress::StatsGrid::Showcase).solved.solved, 2);
    EXPECT_EQ(grid(progress::StatsGrid::Jigsaw).solved.solved, 1);
    // Packs are indexed from zero, so the two keys starting with 3- both land in packs[2].
    EXPECT_EQ(summary.packs[2].solved, 2);
    EXPECT_EQ(summary.packs[2].total, 32);
    EXPECT_EQ(summary.packs[0].solved, 0);
    EXPECT_EQ(summary.finishesPerDay.size(), static_cast<std::size_t>(kChartDays));
}

TEST(StatisticsSummary, ADamagedSaveReadsAsNothingRatherThanNonsense) {
    platform::MemoryStore store;
    // The largest day number is far ahead of today, and adding a day to it would overflow.
    store.setInt("Stat.lastDay", std::numeric_limits<std::int32_t>::max());
    store.setInt("Stat.streak", -4);
    store.setInt("Stat.longestStreak", -9);
    store.setInt("Stat.finishes", -3);
    store.setInt("Stat.lastPack", 99);
    store.setInt("Stat.d.0", kToday);  // the slot of another day
    store.setInt("Stat.s.0", -7);
    const StatisticsSummary summary = summarise(store, kToday);
    EXPECT_EQ(summary.streak.current, 0);
    EXPECT_EQ(summary.streak.longest, 0);
    EXPECT_EQ(summary.finishes, 0);
    // Pack 99 does not exist, so the chart falls back to pack 1.
    EXPECT_EQ(summary.chartPack, 1);
    for (const std::int32_t count : summary.finishesPerDay) EXPECT_GE(count, 0);

    // A finish on such a save starts the tallies afresh, with no overflow at the end of the days.
    progress::recordFinish(store, {progress::StatsGrid::X2, 1, 9.0f}, kToday);
    const StatisticsSummary after = summarise(store, kToday);
    // Adding to the saved -3 would give -2; the expected 1 shows that a negative count is taken as
    // zero first.
    EXPECT_EQ(after.finishes, 1);
    EXPECT_EQ(after.streak.current, 1) << "a last day far ahead of today is forgotten";
    EXPECT_EQ(after.streak.longest, 1);
}

TEST(StatisticsSummary, DurationsInWords) {
    EXPECT_EQ(durationText(0.0f), "0 с");
    EXPECT_EQ(durationText(44.6f), "45 с");
    EXPECT_EQ(durationText(600.0f), "10 мин");
    // 10925 seconds are 3 hours, 2 minutes and 5 seconds; once hours are shown the seconds are
    // dropped.
    EXPECT_EQ(durationText(3.0f * 3600.0f + 125.0f), "3 ч 2 мин");
    // Infinite and negative times have no sensible wording and read as zero.
    EXPECT_EQ(durationText(std::numeric_limits<float>::infinity()), "0 с");
    EXPECT_EQ(durationText(-5.0f), "0 с");
}

}  // namespace
}  // namespace zenvi::scenes
