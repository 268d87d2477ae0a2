// Cost of the statistics: gathering the screen's values when its scene is built, and one finish's writes.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "platform/log.h"
#include "platform/memory_store.h"
#include "platform/sqlite/sqlite_store.h"
#include "progress/play_stats.h"
#include "puzzle/puzzle_key.h"
#include "scenes/statistics_summary.h"

namespace zenvi::scenes {
namespace {

namespace fs = std::filesystem;

// A fixed day rather than the clock's, so the filled history and the summary agree on every run:
// the tallies cover days 20711 to 20800.
constexpr platform::DayNumber kToday = 20800;

// A player far into the game: every pack puzzle finished with its stars, 90 days of tallies.
void fill(platform::SavedState& store) {
    for (int pack = 1; pack <= 14; ++pack)
        for (const auto family : {puzzle::GridFamily::X2, puzzle::GridFamily::X3, puzzle::GridFamily::X6,
                                  puzzle::GridFamily::X3H, puzzle::GridFamily::X4H, puzzle::GridFamily::X8H})
            for (int ordinal = 1; ordinal <= puzzle::puzzlesPerPack(family); ++ordinal) {
                const std::string key = puzzle::PuzzleKey{pack, ordinal, family}.text();
                store.setFloat(key, 30.0f + static_cast<float>(ordinal));
                // The star count sits under the puzzle's own key with a "*" before it and cycles
                // with the ordinal: 1 gives 2 stars, 2 gives 3, 3 gives 1.
                store.setInt("*" + key, 1 + ordinal % 3);
            }
    // Runs from today backwards, one finish a day; the pack wraps after 14, so day 13 back is pack
    // 14 and day 14 back is pack 1 again.
    for (int day = 0; day < 90; ++day)
        progress::recordFinish(store, {progress::StatsGrid::X3, 1 + day % 14, 40.0f}, kToday - day);
}

class TempSave {
  public:
    TempSave()
        : dir_(fs::temp_directory_path() / ("zenvi-stats-bench-" + std::to_string(std::random_device{}()))),
          store_(platform::SqliteStore::open(dir_ / "save.db", log_)) {}
    ~TempSave() {
        // The store goes first, so its database file is no longer held open when the folder is
        // deleted.
        store_.reset();
        std::error_code ignored;
        // The error_code overload reports a failed delete without throwing a filesystem_error out
        // of the destructor.
        fs::remove_all(dir_, ignored);
    }
    TempSave(const TempSave&) = delete;
    TempSave& operator=(const TempSave&) = delete;
    platform::SqliteStore& store() { return *store_; }

  private:
    // Members are built in this order, and opening store_ uses both dir_ and log_, so it must stay
    // last.
    fs::path dir_;
    platform::Log log_;
    std::unique_ptr<platform::SqliteStore> store_;
};

void BM_StatisticsSummaryMemory(benchmark::State& state) {
    platform::MemoryStore store;
    fill(store);
    for (auto _ : state) benchmark::DoNotOptimize(summarise(store, kToday));
}
BENCHMARK(BM_StatisticsSummaryMemory)->Unit(benchmark::kMicrosecond);

void BM_StatisticsSummarySqlite(benchmark::State& state) {
    TempSave save;
    // Filled before the loop, so these writes are not timed.
    fill(save.store());
    for (auto _ : state) benchmark::DoNotOptimize(summarise(save.store(), kToday));
}
BENCHMARK(BM_StatisticsSummarySqlite)->Unit(benchmark::kMicrosecond);

// One finish into a real save file: the dozen or so keys it changes, each durable.
void BM_StatisticsFinishSqlite(benchmark::State& state) {
    TempSave save;
    fill(save.store());
    // Grows before each call, so the finishes take 10.5, 11.0, 11.5 seconds and no two neighbours
    // record the same time.
    float seconds = 10.0f;
    for (auto _ : state)
        progress::recordFinish(save.store(), {progress::StatsGrid::X2, 3, seconds += 0.5f}, kToday);
}
BENCHMARK(BM_StatisticsFinishSqlite)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace zenvi::scenes
