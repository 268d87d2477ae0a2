// Cost of the saved-state store: the cached paths the game hits every frame, and a real write.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <memory>
#include <random>
#include <string>

#include "platform/log.h"
#include "platform/memory_store.h"
#include "platform/sqlite/sqlite_store.h"

namespace zenvi::platform {
namespace {

namespace fs = std::filesystem;

// A save file in a fresh temporary folder, removed with the folder afterwards.
class TempSave {
public:
    TempSave()
        : dir_(fs::temp_directory_path() / ("zenvi-store-bench-" + std::to_string(std::random_device{}()))),
          store_(SqliteStore::open(dir_ / "save.db", log_)) {}
    ~TempSave() {
        store_.reset();
        std::error_code ignored;
        fs::remove_all(dir_, ignored);
    }
    TempSave(const TempSave&) = delete;
    TempSave& operator=(const TempSave&) = delete;
    SqliteStore& store() { return *store_; }

private:
    fs::path dir_;
    Log log_;
    std::unique_ptr<SqliteStore> store_;
};

// A store of roughly the game's size, so the lookups are not into a one-entry table.
void fill(SavedState& store) {
    for (int i = 1; i <= 14; ++i) {
        store.setInt("Pack" + std::to_string(i), 1);
        store.setInt(std::to_string(i), 0);
    }
    store.setInt("coins", 250);
    store.setInt("RateIt", 3);
}

void setUnchanged(benchmark::State& state, SavedState& store) {
    fill(store);
    for (auto _ : state) store.setInt("coins", 250);
}

void BM_MemoryStoreSetUnchanged(benchmark::State& state) {
    MemoryStore store;
    setUnchanged(state, store);
}
BENCHMARK(BM_MemoryStoreSetUnchanged);

void BM_SqliteStoreSetUnchanged(benchmark::State& state) {
    TempSave save;
    setUnchanged(state, save.store());
}
BENCHMARK(BM_SqliteStoreSetUnchanged);

// Every iteration stores a new value: one UPSERT and the fsync behind it.
void BM_SqliteStoreSetChanged(benchmark::State& state) {
    TempSave save;
    fill(save.store());
    std::int32_t coins = 0;
    for (auto _ : state) save.store().setInt("coins", ++coins);
}
BENCHMARK(BM_SqliteStoreSetChanged)->Unit(benchmark::kMicrosecond);

void getExisting(benchmark::State& state, const SavedState& store) {
    for (auto _ : state) benchmark::DoNotOptimize(store.getInt("coins"));
}

void BM_MemoryStoreGet(benchmark::State& state) {
    MemoryStore store;
    fill(store);
    getExisting(state, store);
}
BENCHMARK(BM_MemoryStoreGet);

void BM_SqliteStoreGet(benchmark::State& state) {
    TempSave save;
    fill(save.store());
    getExisting(state, save.store());
}
BENCHMARK(BM_SqliteStoreGet);

}  // namespace
}  // namespace zenvi::platform
