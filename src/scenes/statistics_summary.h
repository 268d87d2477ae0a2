// What the statistics screen shows, gathered from the saved state: puzzles solved of all by grid and pack,
// times, stars, streaks, and the two charts' values.
#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "platform/calendar.h"
#include "platform/store.h"
#include "platform/text_catalog.h"
#include "progress/play_stats.h"

namespace zenvi::scenes {

// Days the finishes chart covers, today last.
inline constexpr int kChartDays = 30;

struct GridSummary {
    progress::SolvedCount solved;
    float averageSeconds = 0.0f;  // 0 while no finish kept a time
    float bestSeconds = 0.0f;     // the lower of the best times kept and the tallies' best; 0 while none
};

struct StatisticsSummary {
    progress::SolvedCount solved;  // every puzzle
    std::array<GridSummary, progress::kStatsGridCount> grids{};
    std::array<progress::SolvedCount, progress::kStatsPackCount> packs{};
    std::int32_t stars = 0;
    std::int32_t finishes = 0;
    float playSeconds = 0.0f;
    progress::StreakTally streak;
    // The chart of best times: the pack and list the player played last, one value a level in list order.
    int chartPack = 1;
    bool chartHard = false;
    std::vector<float> chartBestTimes;
    std::vector<std::int32_t> finishesPerDay;  // kChartDays values, today last
};

// The record keys of every puzzle of a grid, in pack and level order; none for the jigsaw, whose solves
// only the tallies know.
std::vector<std::string> recordKeysOf(progress::StatsGrid grid);

// The keys the grid's puzzles keep their stars by: their best times' keys, and the jigsaw's scene name.
std::vector<std::string> starKeysOf(progress::StatsGrid grid);

StatisticsSummary summarise(const platform::SavedState& store, platform::DayNumber today);

// "2 ч 5 мин", "12 мин", "45 с": a total of play time in words, in the catalogue's language; without one,
// in the game's default language.
std::string durationText(const platform::TextCatalog& words, float seconds);
std::string durationText(float seconds);

}  // namespace zenvi::scenes
