// The statistics tallies: plain reads and writes of their keys, written only when a play finishes.
#include "progress/play_stats.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include "core/saved_keys.h"
#include "core/stats_keys.h"

namespace zenvi::progress {
namespace {

namespace stats = core::keys::stats;

// Stops at the type's top value: 2147483647 stays as it is, because adding 1 to it would be signed
// overflow, which is undefined in C++.
std::int32_t plusOne(std::int32_t value) {
    return value < std::numeric_limits<std::int32_t>::max() ? value + 1 : value;
}

// A count read from the save: a damaged save's negative one reads as none.
std::int32_t countAt(const platform::SavedState& store, std::string_view key) {
    return std::max(store.getInt(key, 0), 0);
}

// Whether `later` is the day after `day`, without overflow at the ends of the range a damaged save may hold.
bool dayAfter(platform::DayNumber day, platform::DayNumber later) {
    return static_cast<std::int64_t>(day) + 1 == static_cast<std::int64_t>(later);
}

// The remainder in C++ keeps the sign of the dividend, so the second step lifts negative days into
// 0..89: day -1 gives -1, then 89. Days 90 apart share a slot.
int slotOf(platform::DayNumber day) {
    return ((day % kDaysKept) + kDaysKept) % kDaysKept;
}

// A play without a time raises only the finish count, so the timed count stays the number of plays
// behind the summed seconds.
void tallyGrid(platform::SavedState& store, const FinishedPlay& play) {
    const std::string_view grid = statsGridKeyName(play.grid);
    store.setInt(stats::gridFinishesKey(grid), plusOne(countAt(store, stats::gridFinishesKey(grid))));
    if (play.seconds <= 0.0f) return;
    store.setInt(stats::gridTimedKey(grid), plusOne(countAt(store, stats::gridTimedKey(grid))));
    store.setFloat(stats::gridSecondsKey(grid),
                   store.getFloat(stats::gridSecondsKey(grid), 0.0f) + play.seconds);
    const float best = store.getFloat(stats::gridBestKey(grid), 0.0f);
    // A best of 0 means no time yet, so the first timed play sets it whatever its length.
    if (best <= 0.0f || play.seconds < best) store.setFloat(stats::gridBestKey(grid), play.seconds);
}

void tallyDay(platform::SavedState& store, platform::DayNumber today) {
    const int slot = slotOf(today);
    // The slot may still hold an older day: days 100 and 190 both use slot 10, and the first
    // finish on day 190 restarts its count at 1. The key check matters because a missing slot
    // reads as 0, which would match day 0.
    const bool sameDay =
        store.hasKey(stats::daySlotKey(slot)) && store.getInt(stats::daySlotKey(slot), 0) == today;
    store.setInt(stats::daySlotKey(slot), today);
    store.setInt(stats::dayFinishesKey(slot),
                 sameDay ? plusOne(countAt(store, stats::dayFinishesKey(slot))) : 1);
}

// A day after the last day played lengthens the streak; a gap starts a new one; the day before it (the clock
// set back, a time zone crossed) leaves the streak as it stands, and a last day further ahead, which only a
// damaged save holds, is forgotten.
void tallyStreak(platform::SavedState& store, platform::DayNumber today) {
    const bool played = store.hasKey(stats::kLastDay);
    const platform::DayNumber last = store.getInt(stats::kLastDay, 0);
    // With 100 as the last day, today 100 or 99 returns here and changes nothing, while 98 goes on
    // and starts a streak of 1 with 98 as the last day. The difference is taken in 64 bits so that
    // it can't overflow.
    if (played && today <= last && static_cast<std::int64_t>(last) - today <= 1) return;
    const std::int32_t streak = played && dayAfter(last, today) ? plusOne(countAt(store, stats::kStreak)) : 1;
    store.setInt(stats::kLastDay, today);
    store.setInt(stats::kStreak, streak);
    if (streak > countAt(store, stats::kLongestStreak)) store.setInt(stats::kLongestStreak, streak);
}

}  // namespace

// The enum value is the index, so the names must stay in the order of StatsGrid. They are also
// part of the saved keys: renaming one would leave its earlier tallies unread.
std::string_view statsGridKeyName(StatsGrid grid) {
    constexpr std::array<std::string_view, kStatsGridCount> kNames{"x2",  "x3",  "x6",       "x3H",
                                                                   "x4H", "x8H", "showcase", "jigsaw"};
    return kNames[static_cast<std::size_t>(grid)];
}

// Has no guard against repeats: two calls for one play count it twice, so the caller must call
// once per play.
void recordFinish(platform::SavedState& store, const FinishedPlay& play, platform::DayNumber today) {
    store.setInt(stats::kFinishes, plusOne(countAt(store, stats::kFinishes)));
    if (play.seconds > 0.0f)
        store.setFloat(stats::kPlaySeconds, store.getFloat(stats::kPlaySeconds, 0.0f) + play.seconds);
    tallyGrid(store, play);
    // A play of no pack leaves the last pack and its hard flag as the previous pack play set them.
    if (play.pack >= 1 && play.pack <= kStatsPackCount) {
        store.setInt(stats::packFinishesKey(play.pack),
                     plusOne(countAt(store, stats::packFinishesKey(play.pack))));
        store.setInt(stats::kLastPack, play.pack);
        store.setInt(stats::kLastHard, play.hard ? 1 : 0);
    }
    if (!play.doneKey.empty()) store.setInt(play.doneKey, 1);
    tallyDay(store, today);
    tallyStreak(store, today);
}

// Only reads: a broken streak shows as 0 here, but its saved count stays until the next finish
// replaces it.
PlayTallies readTallies(const platform::SavedState& store, platform::DayNumber today) {
    PlayTallies tallies;
    tallies.finishes = countAt(store, stats::kFinishes);
    tallies.playSeconds = store.getFloat(stats::kPlaySeconds, 0.0f);
    for (const StatsGrid grid : kAllStatsGrids) {
        const std::string_view name = statsGridKeyName(grid);
        GridTally& tally = tallies.grids[static_cast<std::size_t>(grid)];
        tally.finishes = countAt(store, stats::gridFinishesKey(name));
        tally.timedFinishes = countAt(store, stats::gridTimedKey(name));
        tally.seconds = store.getFloat(stats::gridSecondsKey(name), 0.0f);
        tally.bestSeconds = store.getFloat(stats::gridBestKey(name), 0.0f);
    }
    for (int pack = 1; pack <= kStatsPackCount; ++pack)
        tallies.packFinishes[static_cast<std::size_t>(pack - 1)] =
            countAt(store, stats::packFinishesKey(pack));
    const platform::DayNumber last = store.getInt(stats::kLastDay, 0);
    // With 100 as the last day, the streak still counts on days 100 and 101 and reads 0 on day
    // 102.
    const bool alive = store.hasKey(stats::kLastDay) && (last == today || dayAfter(last, today));
    tallies.streak.current = alive ? countAt(store, stats::kStreak) : 0;
    // Keeps the longest streak from reading below the current one, even if its saved value is
    // missing or damaged.
    tallies.streak.longest = std::max(countAt(store, stats::kLongestStreak), tallies.streak.current);
    return tallies;
}

std::vector<std::int32_t> finishesPerDay(const platform::SavedState& store, platform::DayNumber today,
                                         int days) {
    std::vector<std::int32_t> counts;
    // A negative count would turn into a huge size in the cast; clamped to 0, it gives an empty
    // list, as the loop then never runs.
    counts.reserve(static_cast<std::size_t>(std::max(days, 0)));
    for (int back = days - 1; back >= 0; --back) {
        const platform::DayNumber day = today - back;
        const int slot = slotOf(day);
        // The age check is needed beside the day check: on day 190 without a finish yet, slot 10
        // may still hold day 100, which would match at 90 days back although it is past the kept
        // range.
        const bool kept = back < kDaysKept && store.hasKey(stats::daySlotKey(slot)) &&
                          store.getInt(stats::daySlotKey(slot), 0) == day;
        counts.push_back(kept ? countAt(store, stats::dayFinishesKey(slot)) : 0);
    }
    return counts;
}

// A key counts as solved by being present, even with a time of 0, but only positive times compete
// for the best: saved times 0, 42.5 and 30 give 3 solved and a best of 30.
SolvedCount solvedOf(const platform::SavedState& store, std::span<const std::string> recordKeys) {
    SolvedCount count;
    count.total = static_cast<std::int32_t>(recordKeys.size());
    for (const std::string& key : recordKeys) {
        if (!store.hasKey(key)) continue;
        ++count.solved;
        const float time = store.getFloat(key, 0.0f);
        if (time > 0.0f && (count.bestSeconds <= 0.0f || time < count.bestSeconds)) count.bestSeconds = time;
    }
    return count;
}

// A value out of 1..3 from a damaged save counts as none.
std::int32_t starsOf(const platform::SavedState& store, std::string_view recordKey) {
    const std::int32_t stars = store.getInt(core::keys::starsKey(recordKey), 0);
    return stars >= 1 && stars <= 3 ? stars : 0;
}

// An empty list gives 0, and a key listed twice adds its stars twice.
std::int32_t starsOf(const platform::SavedState& store, std::span<const std::string> recordKeys) {
    std::int32_t total = 0;
    for (const std::string& key : recordKeys) total += starsOf(store, key);
    return total;
}

}  // namespace zenvi::progress
