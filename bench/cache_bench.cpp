// Cost of the asset cache: storing and loading a kept 1024×1024 puzzle picture (4 MiB) and the puzzle
// music, and turning away a damaged file; against painting or synthesising them again.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <string>

#include "art/art_version.h"
#include "art/picture.h"
#include "platform/file_cache.h"
#include "scenes/asset_recipes.h"
#include "scenes/asset_shelf.h"

namespace zenvi::scenes {
namespace {

// A fresh folder under the system's temporary one, removed afterwards.
struct BenchFolder {
    BenchFolder() : path(std::filesystem::temp_directory_path() / ("zenvi-bench-" + std::to_string(std::random_device{}()))) {}
    ~BenchFolder() {
        std::error_code ignored;
        std::filesystem::remove_all(path, ignored);
    }
    std::filesystem::path path;
};

const std::string kPicture = pictureKey("5-1x3H", 1024, 1024);
const std::string kMusic = soundKey(art::SoundId::PuzzleMusic);

const std::vector<std::uint8_t>& bytesOf(const std::string& key) {
    static const std::vector<std::uint8_t> picture = encodeAsset(*makeAsset(kPicture));
    static const std::vector<std::uint8_t> music = encodeAsset(*makeAsset(kMusic));
    return key == kPicture ? picture : music;
}

const std::string& keyOf(const benchmark::State& state) { return state.range(0) == 0 ? kPicture : kMusic; }

void BM_CacheStore(benchmark::State& state) {
    BenchFolder folder;
    platform::FileCache cache(folder.path, 1ull << 30);
    const auto& bytes = bytesOf(keyOf(state));
    for (auto _ : state) benchmark::DoNotOptimize(cache.store(keyOf(state), bytes));
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}
BENCHMARK(BM_CacheStore)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// What the main thread pays for an asset the cache holds: the file read, checked and turned into a texture
// or a clip.
void BM_CacheLoad(benchmark::State& state) {
    BenchFolder folder;
    {
        platform::FileCache cache(folder.path, 1ull << 30);
        cache.store("art" + std::to_string(art::kArtVersion) + "/" + keyOf(state), bytesOf(keyOf(state)));
    }
    for (auto _ : state) {
        AssetShelf shelf(keptInFolder(folder.path, 1ull << 30, 0));
        benchmark::DoNotOptimize(shelf.obtain(keyOf(state)));
        if (shelf.madeOnMainThread() != 0) state.SkipWithError("made again instead of loaded");
    }
    state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytesOf(keyOf(state)).size()));
}
BENCHMARK(BM_CacheLoad)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// A file whose last byte was flipped: read, found wrong by its checksum, and removed.
void BM_CacheDamagedFile(benchmark::State& state) {
    BenchFolder folder;
    platform::FileCache cache(folder.path, 1ull << 30);
    const std::string& key = keyOf(state);
    const auto& bytes = bytesOf(key);
    for (auto _ : state) {
        state.PauseTiming();
        cache.store(key, bytes);
        {
            std::fstream file(cache.fileOf(key), std::ios::in | std::ios::out | std::ios::binary);
            file.seekp(-1, std::ios::end);
            file.put('\x7f');
        }
        state.ResumeTiming();
        if (cache.load(key)) state.SkipWithError("a damaged file was taken");
    }
}
BENCHMARK(BM_CacheDamagedFile)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

// The same assets made afresh, for comparison.
void BM_MakeAgain(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(makeAsset(keyOf(state)));
}
BENCHMARK(BM_MakeAgain)->Arg(0)->Arg(1)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace zenvi::scenes
