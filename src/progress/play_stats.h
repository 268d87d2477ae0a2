// The player's statistics kept in the saved state: finishes per grid and pack, play time, finishes per day
// for the last days, and the streak of days played. Written once at each finish, read by the statistics
// screen.
#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/calendar.h"
#include "platform/store.h"

namespace zenvi::progress {

// The kinds of puzzle the statistics tell apart: the six pack grids, the showcases and the jigsaw.
enum class StatsGrid : std::uint8_t { X2, X3, X6, X3H, X4H, X8H, Showcase, Jigsaw };
inline constexpr std::size_t kStatsGridCount = 8;
inline constexpr std::array<StatsGrid, kStatsGridCount> kAllStatsGrids{
    StatsGrid::X2,  StatsGrid::X3,  StatsGrid::X6,       StatsGrid::X3H,
    StatsGrid::X4H, StatsGrid::X8H, StatsGrid::Showcase, StatsGrid::Jigsaw};

// The grid's part of the statistics keys: "x2" … "x8H", "showcase", "jigsaw".
std::string_view statsGridKeyName(StatsGrid grid);

// How many days of finishes are kept, a day to a slot; older days give their slot to new ones.
inline constexpr int kDaysKept = 90;
// Packs whose finishes are counted: 1 to this.
inline constexpr int kStatsPackCount = 14;

// One finished play. A pack of 0 means a puzzle of no pack; seconds of 0 or less mean the play kept no time.
struct FinishedPlay {
    StatsGrid grid = StatsGrid::X2;
    int pack = 0;
    float seconds = 0.0f;
    bool hard = false;    // a puzzle of its pack's hard list
    std::string doneKey;  // for a puzzle that keeps no best time: its solved flag; empty for the others
};

// Adds one finish on the day `today` to every tally; the only write the statistics make.
void recordFinish(platform::SavedState& store, const FinishedPlay& play, platform::DayNumber today);

struct GridTally {
    std::int32_t finishes = 0;
    std::int32_t timedFinishes = 0;  // the finishes that kept a time
    float seconds = 0.0f;            // their times added
    float bestSeconds = 0.0f;        // the lowest of them; 0 while there is none
};

struct StreakTally {
    std::int32_t current = 0;  // days in a row up to today, or up to yesterday while today has none yet
    std::int32_t longest = 0;
};

struct PlayTallies {
    std::int32_t finishes = 0;
    float playSeconds = 0.0f;
    std::array<GridTally, kStatsGridCount> grids{};
    std::array<std::int32_t, kStatsPackCount> packFinishes{};  // pack 1 first
    StreakTally streak;
};

PlayTallies readTallies(const platform::SavedState& store, platform::DayNumber today);

// Finishes on each of the `days` days ending with today, the oldest first; days older than kept read 0.
std::vector<std::int32_t> finishesPerDay(const platform::SavedState& store, platform::DayNumber today,
                                         int days);

// How many of the record keys hold a time (the puzzles finished at least once), and the lowest positive one.
struct SolvedCount {
    std::int32_t solved = 0;
    std::int32_t total = 0;
    float bestSeconds = 0.0f;  // 0 while none is finished
};
SolvedCount solvedOf(const platform::SavedState& store, std::span<const std::string> recordKeys);

// The most stars the puzzle earned: 0 while it has none, else 1 to 3. The key is the one its best time is
// saved under (the jigsaw, which keeps no time, goes by its scene's name).
std::int32_t starsOf(const platform::SavedState& store, std::string_view puzzleKey);
// The stars of all the puzzles added.
std::int32_t starsOf(const platform::SavedState& store, std::span<const std::string> puzzleKeys);

}  // namespace zenvi::progress
