// The shelf without worker threads over a store that reads ahead, as in the browser: what a warned scene
// needs is fetched and found, what was made waits to be kept until there is time, and a damaged entry is
// made again and kept over.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

#include "art/art_version.h"
#include "platform/engine.h"
#include "platform/headless/headless_driver.h"
#include "platform/kept_format.h"
#include "scenes/game_assets.h"
#include "scenes/scene_catalog.h"

namespace zenvi::scenes {
namespace {

using Entries = std::map<std::string, std::vector<std::uint8_t>, std::less<>>;

// Entries outlive a run, as the page's database does; a load finds only what was fetched in this run.
class ReadAheadStore final : public platform::KeptStore {
public:
    // The map belongs to the caller and must outlive the store. Holding it by reference also lets
    // the const load() erase from it.
    explicit ReadAheadStore(Entries& entries) : entries_(entries) {}
    std::optional<std::vector<std::uint8_t>> load(std::string_view key) const override {
        const auto found = entries_.find(key);
        // An entry can be held and still not load: its key must have been passed to fetch() on
        // this same store first.
        if (found == entries_.end() || !fetched_.contains(std::string(key))) return std::nullopt;
        auto blob = platform::keptBlob(key, found->second);
        // Dropping a damaged entry makes holds() false for it from then on.
        if (!blob) entries_.erase(found);
        return blob;
    }
    bool store(std::string_view key, std::span<const std::uint8_t> blob) override {
        std::vector<std::uint8_t> entry = platform::keptHead(key, blob);
        entry.insert(entry.end(), blob.begin(), blob.end());
        // Replaces any entry already under the key. It doesn't mark the key as fetched, so storing
        // alone doesn't make it loadable in this run.
        entries_[std::string(key)] = std::move(entry);
        return true;
    }
    bool holds(std::string_view key) const override { return entries_.contains(key); }
    // Takes effect at once, and also remembers keys that have no entry yet.
    void fetch(const std::vector<std::string>& keys) override { fetched_.insert(keys.begin(), keys.end()); }
    bool fetchesAhead() const override { return true; }

private:
    Entries& entries_;
    std::set<std::string> fetched_;
};

ShelfSetup withoutWorkers(Entries& entries) {
    ShelfSetup setup;
    // With no workers, whatever has to be made is made on the calling thread, where
    // madeOnMainThread() counts it.
    setup.workers = 0;
    setup.store = std::make_shared<ReadAheadStore>(entries);
    return setup;
}

// One visit to the page. Members are built in the order declared and destroyed in reverse, so the
// assets are there before the engine and outlast it, and the driver gets an engine that already
// exists. Only the entries passed in carry over to the next visit.
struct PageRun {
    explicit PageRun(Entries& entries) : assets(withoutWorkers(entries)), driver{engine} {
        registerScenes(engine.sceneRegistry(), assets);
        // The callback keeps this, so a PageRun must not be copied or moved.
        engine.setScenePreparer([this](std::string_view name) { assets.prepare(name); });
    }
    GameAssets assets;
    platform::Engine engine;
    platform::HeadlessDriver driver;
};

// The name under which the shelf's asset lands in the store. The shelf itself takes the bare key,
// so this is needed only to look into the entries directly.
std::string entryKey(const std::string& key) { return "art" + std::to_string(art::kArtVersion) + "/" + key; }

TEST(KeptStoreShelf, AWarnedSceneOfALaterVisitIsFetchedAndMakesNothing) {
    for (const char* scene : {"StartGame", "Levels3", "2-4x3", "5-1x8H", "Jigsaw"}) {
        // Fresh for each scene, so that nothing kept for one can help the next, yet shared by both
        // visits below.
        Entries entries;
        {
            PageRun first(entries);
            ASSERT_TRUE(first.driver.load(scene)) << scene;
            first.driver.runFor(0.5f);
            // Entries with "/note/" in their key may be written at once; anything else must wait
            // for keepOne().
            EXPECT_TRUE(std::all_of(entries.begin(), entries.end(), [](const auto& e) { return e.first.find("/note/") != std::string::npos; }))
                << scene << ": no asset is kept before there is time";
            // Something has to be waiting, or the loop below would prove nothing.
            EXPECT_GT(first.assets.shelf().unkept(), 0u) << scene;
            // keepOne() stores one waiting asset and returns how many still wait.
            while (first.assets.shelf().keepOne() > 0) {}
            EXPECT_EQ(first.assets.shelf().unkept(), 0u) << scene;
        }
        PageRun later(entries);
        // Must come before the load: the new run's store has fetched nothing yet and would find
        // none of the entries.
        later.engine.prepareScene(scene);
        ASSERT_TRUE(later.driver.load(scene)) << scene;
        later.driver.runFor(0.5f);
        EXPECT_EQ(later.assets.shelf().madeOnMainThread(), 0u) << scene;
    }
}

TEST(KeptStoreShelf, WhatAWarnedSceneNeedsIsUnpackedBeforeItsLoad) {
    Entries entries;
    {
        PageRun first(entries);
        ASSERT_TRUE(first.driver.load("Levels2"));
        while (first.assets.shelf().keepOne() > 0) {}
    }
    PageRun later(entries);
    later.engine.prepareScene("Levels2");
    EXPECT_TRUE(later.assets.shelf().readsAhead());
    std::size_t pieces = 0;
    while (later.assets.shelf().readOneAhead()) ++pieces;
    // Guards against a pass in which nothing was read ahead at all.
    EXPECT_GT(pieces, 0u);
    EXPECT_FALSE(later.assets.shelf().readsAhead());
    entries.clear();  // the load must not need the store any more
    ASSERT_TRUE(later.driver.load("Levels2"));
    EXPECT_EQ(later.assets.shelf().madeOnMainThread(), 0u);
}

TEST(KeptStoreShelf, AnAssetWaitingToBeKeptIsNotMadeAgain) {
    Entries entries;
    AssetShelf shelf(withoutWorkers(entries));
    const std::string key = pictureKey("2-3x3", 48, 48);
    shelf.obtain(key);  // and let go at once
    // The first result was dropped, so this one must come from the copy waiting to be kept; the
    // count of 1 below shows it wasn't made twice.
    EXPECT_TRUE(shelf.obtain(key).texture);
    EXPECT_EQ(shelf.madeOnMainThread(), 1u);
    // Zero left means the only waiting asset has just been stored, as the next line confirms.
    EXPECT_EQ(shelf.keepOne(), 0u);
    EXPECT_TRUE(entries.contains(entryKey(key)));
    EXPECT_EQ(shelf.keepOne(), 0u) << "nothing left to keep";
}

TEST(KeptStoreShelf, ADamagedEntryIsMadeAgainAndKeptOver) {
    const std::string key = pictureKey("6-2x2", 40, 40);
    // Three kinds of damage: right length with one wrong bit, wrong length, and right length with
    // every byte overwritten. The lambdas capture nothing, so they convert to plain function
    // pointers.
    const struct {
        const char* what;
        void (*damage)(std::vector<std::uint8_t>&);
    } cases[] = {
        {"a flipped bit in the picture", [](std::vector<std::uint8_t>& e) { e[e.size() - 9] ^= 0x04; }},
        {"cut short", [](std::vector<std::uint8_t>& e) { e.resize(e.size() / 2); }},
        {"another program's bytes", [](std::vector<std::uint8_t>& e) { std::fill(e.begin(), e.end(), 0x5a); }},
    };
    for (const auto& c : cases) {
        Entries entries;
        {
            AssetShelf first(withoutWorkers(entries));
            first.obtain(key);
            first.keepOne();
        }
        // at() throws if the first shelf kept nothing, where [] would quietly add an empty entry
        // to damage.
        c.damage(entries.at(entryKey(key)));
        {
            AssetShelf damaged(withoutWorkers(entries));
            // Fetches the key, so that obtain() really meets the damaged entry and not just an
            // absent one.
            damaged.prepare({key});
            const auto picture = damaged.obtain(key).texture;
            ASSERT_TRUE(picture) << c.what;
            // Compared with a picture made directly, without shelf or store.
            EXPECT_EQ(picture->pixels(), makeAsset(key)->texture->pixels()) << c.what;
            EXPECT_EQ(damaged.madeOnMainThread(), 1u) << c.what;
            damaged.keepOne();
        }
        // A new shelf with a new store shares only the entries, so a count of 0 means that the
        // stored entry is whole again.
        AssetShelf again(withoutWorkers(entries));
        again.prepare({key});
        again.obtain(key);
        EXPECT_EQ(again.madeOnMainThread(), 0u) << "kept afresh over " << c.what;
    }
}

}  // namespace
}  // namespace zenvi::scenes
