// Gathers the statistics screen's values: solved puzzles from their best-time keys, the rest from the
// tallies.
#include "scenes/statistics_summary.h"

#include <algorithm>
#include <cmath>

#include "core/saved_keys.h"
#include "core/stats_keys.h"
#include "scenes/jigsaw_scene.h"
#include "scenes/pack_offers.h"
#include "scenes/showcase_catalog.h"
#include "text/default_words.h"
#include "text/text_ids.h"

namespace zenvi::scenes {
namespace {

using progress::StatsGrid;

// Collects the statistics screen's numbers from the saved state without changing it. For each
// grid, summarise asks recordKeysOf which saved keys count as solved and starKeysOf which hold
// stars, combines them with the play tallies, and adds the result to the overall totals. Packs are
// counted separately from their level offers, and the chart's times come from the pack and
// difficulty last saved. Across these steps a time of zero means that there is none, a rule that
// lowerPositive keeps when it merges best times.
std::vector<std::string> packRecordKeys(puzzle::GridFamily family, int firstPack, int lastPack) {
    std::vector<std::string> keys;
    for (int pack = firstPack; pack <= lastPack; ++pack)
        for (int ordinal = 1; ordinal <= puzzle::puzzlesPerPack(family); ++ordinal)
            keys.push_back(puzzle::recordKey({pack, ordinal, family}));
    return keys;
}

// Easy and hard levels together, so a pack's count covers both difficulties.
std::vector<std::string> packKeys(int pack) {
    std::vector<std::string> keys;
    for (const bool hard : {false, true})
        for (const LevelOffer& offer : levelOffers(pack, hard)) keys.push_back(puzzle::recordKey(offer.key));
    return keys;
}

// The lower of two times where zero or less means none: (50, 42) gives 42, (50, 0) gives 50, (0,
// 42) gives 42, and two missing times give 0. A plain minimum would let a missing time win.
float lowerPositive(float a, float b) {
    if (a <= 0.0f) return b > 0.0f ? b : 0.0f;
    return b > 0.0f ? std::min(a, b) : a;
}

void addSolved(progress::SolvedCount& total, const progress::SolvedCount& part) {
    total.solved += part.solved;
    total.total += part.total;
    total.bestSeconds = lowerPositive(total.bestSeconds, part.bestSeconds);
}

// An unsolved level is kept as 0 rather than skipped, so that a time's index stays that of its
// offer and the chart's slot numbers hold.
std::vector<float> chartTimes(const platform::SavedState& store, int pack, bool hard) {
    std::vector<float> times;
    for (const LevelOffer& offer : levelOffers(pack, hard))
        times.push_back(store.getFloat(puzzle::recordKey(offer.key), 0.0f));
    return times;
}

}  // namespace

std::vector<std::string> recordKeysOf(StatsGrid grid) {
    switch (grid) {
        case StatsGrid::X2:
            return packRecordKeys(puzzle::GridFamily::X2, 1, kPackCount);
        case StatsGrid::X3:
            return packRecordKeys(puzzle::GridFamily::X3, 1, kPackCount);
        case StatsGrid::X6:
            return packRecordKeys(puzzle::GridFamily::X6, 1, kPackCount);
        case StatsGrid::X3H:
            return packRecordKeys(puzzle::GridFamily::X3H, 1, kPackCount);
        case StatsGrid::X4H:
            return packRecordKeys(puzzle::GridFamily::X4H, 1, kPackCount);
        case StatsGrid::X8H:
            return packRecordKeys(puzzle::GridFamily::X8H, 1, kPackCount);
        case StatsGrid::Showcase: {
            std::vector<std::string> keys;
            // A showcase of a kind that keeps no best time has no record to look for, so its done
            // key stands in as the sign that it was solved.
            for (const ShowcaseEntry& entry : kShowcases)
                keys.push_back(keepsBestTime(entry.kind) ? showcaseRecordKey(entry.scene)
                                                         : core::keys::stats::doneKey(entry.scene));
            return keys;
        }
        case StatsGrid::Jigsaw:
            return {core::keys::stats::doneKey(kJigsawScene)};
    }
    return {};
}

// Stars are looked up under the same keys as the records except for two grids. Showcases use the
// record key whatever their kind, even where recordKeysOf turns to the done key, and the jigsaw
// uses its bare scene name.
std::vector<std::string> starKeysOf(StatsGrid grid) {
    switch (grid) {
        case StatsGrid::Showcase: {
            std::vector<std::string> keys;
            for (const ShowcaseEntry& entry : kShowcases) keys.push_back(showcaseRecordKey(entry.scene));
            return keys;
        }
        case StatsGrid::Jigsaw:
            return {std::string(kJigsawScene)};
        default:
            return recordKeysOf(grid);
    }
}

StatisticsSummary summarise(const platform::SavedState& store, platform::DayNumber today) {
    StatisticsSummary summary;
    const progress::PlayTallies tallies = progress::readTallies(store, today);
    for (const StatsGrid grid : progress::kAllStatsGrids) {
        const std::size_t index = static_cast<std::size_t>(grid);
        const std::vector<std::string> keys = recordKeysOf(grid);
        // Tallies and summary rows share one index, the grid's numeric value.
        const progress::GridTally& tally = tallies.grids[index];
        GridSummary& row = summary.grids[index];
        row.solved = progress::solvedOf(store, keys);
        // The best time may be known from the saved records, from the tally or from both; the
        // lower positive one is shown.
        row.bestSeconds = lowerPositive(row.solved.bestSeconds, tally.bestSeconds);
        // Guards the division; with no timed finish the average keeps its initial value. Three
        // timed finishes over 150 seconds give 50.
        if (tally.timedFinishes > 0)
            row.averageSeconds = tally.seconds / static_cast<float>(tally.timedFinishes);
        addSolved(summary.solved, row.solved);
        summary.stars += progress::starsOf(store, starKeysOf(grid));
    }
    // Bounded by both counts, so that neither a pack without offers is asked for nor the packs
    // array overrun if the two ever differ.
    for (int pack = 1; pack <= kPackCount && pack <= progress::kStatsPackCount; ++pack)
        summary.packs[static_cast<std::size_t>(pack - 1)] = progress::solvedOf(store, packKeys(pack));
    summary.finishes = tallies.finishes;
    summary.playSeconds = tallies.playSeconds;
    summary.streak = tallies.streak;
    const int lastPack = store.getInt(core::keys::stats::kLastPack, 1);
    // A saved pack number outside 1 to kPackCount falls back to the first pack, since it goes on
    // to choose level offers.
    summary.chartPack = lastPack >= 1 && lastPack <= kPackCount ? lastPack : 1;
    summary.chartHard = core::keys::isFlagSet(store, core::keys::stats::kLastHard);
    summary.chartBestTimes = chartTimes(store, summary.chartPack, summary.chartHard);
    summary.finishesPerDay = progress::finishesPerDay(store, today, kChartDays);
    return summary;
}

std::string durationText(const platform::TextCatalog& words, float seconds) {
    // Rounds to whole seconds before splitting, so 59.6 becomes 60 and reads as 1 minute.
    // Non-finite or negative input counts as 0.
    const long total = std::isfinite(seconds) && seconds > 0.0f ? std::lround(seconds) : 0;
    // 3725 seconds give 1 hour and 62 % 60 = 2 minutes; the remaining 5 seconds are dropped once
    // there are minutes or hours to show.
    const long hours = total / 3600, minutes = total / 60 % 60;
    if (hours > 0)
        return words.format(text::StatsDurationHours, {{"hours", std::to_string(hours)}, {"minutes", std::to_string(minutes)}});
    if (minutes > 0) return words.format(text::StatsDurationMinutes, {{"minutes", std::to_string(minutes)}});
    return words.format(text::StatsDurationSeconds, {{"seconds", std::to_string(total)}});
}

std::string durationText(float seconds) { return durationText(text::defaultWords(), seconds); }

}  // namespace zenvi::scenes
