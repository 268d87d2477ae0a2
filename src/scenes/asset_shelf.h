// The generated assets of a run by key: made or read back on worker threads ahead of need, kept between
// runs in a kept store (a file cache, or the browser's), and made on the calling thread only when nothing had
// prepared them. Without threads, what is made waits to be kept until the caller has time (keepOne).
#pragma once

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "platform/draw_list.h"
#include "platform/kept_store.h"
#include "platform/worker_pool.h"
#include "scenes/asset_recipes.h"
#include "scenes/stand_ins.h"

namespace zenvi::scenes {

// What the shelf is built with.
struct ShelfSetup {
    int workers = 2;  // for what a load waits for; one more fills the cache in the background
    // Makes nothing: every key gets a blank of its shape, and the shelf lists what was asked for.
    bool rehearsal = false;
    // Where made assets are kept between runs (a file cache, or the browser's store); none: nothing is kept.
    std::shared_ptr<platform::KeptStore> store = nullptr;
    // Whether a build may take stand-ins (see AssetShelf::standInWhile): the page, which makes them in its idle
    // time and as a frame shows them.
    bool standIns = false;
};

// A shelf kept in a folder of files (the desktop's cache), at most maxBytes of them.
ShelfSetup keptInFolder(const std::filesystem::path& folder, std::uint64_t maxBytes, int workers);

class AssetShelf {
public:
    // The thread that makes the shelf is the one whose making is counted (the game's main thread).
    explicit AssetShelf(ShelfSetup setup);

    // The asset of a key, at once if it is prepared or still in use, else after what prepares it finishes,
    // else read from the cache or made here. An unknown key gives an empty asset.
    MadeAsset obtain(const std::string& key);
    // Starts reading or making these on the workers and keeps them until taken or until the next call;
    // without workers, has the store fetch them (for readOneAhead).
    void prepare(const std::vector<std::string>& keys);
    // Makes, on the workers when they have nothing else, what the file cache lacks of these; keeps none.
    void prefill(const std::vector<std::string>& keys);
    // Without workers: stores one of the assets made and not yet kept; how many still wait afterwards.
    std::size_t keepOne();
    std::size_t unkept() const;
    // Without workers: checks and unpacks one entry the store has fetched for the last `prepare`, so that the
    // load finds it ready; false once nothing more of it will come.
    bool readOneAhead();
    bool readsAhead() const;
    // Whether the shelf does anything with what `prepare` names: it has workers, or its store reads ahead.
    bool looksAhead() const { return preparesAhead() || (cache_ && cache_->fetchesAhead()); }
    // True while the store is still reading what `prepare` named.
    bool fetching() const { return cache_ && cache_->fetching(); }

    // While `build` runs, what would be made here (and can wait, canStandIn) is handed out as a blank of its
    // shape and made later: by makeOneStandIn, by makeShown when a frame draws it, or when its key is asked for
    // again. Without the setup's standIns, only runs `build`.
    void standInWhile(const std::function<void()>& build);
    // Makes the next stand-in (music first); false once none waits.
    bool makeOneStandIn();
    // Makes the stand-ins the list draws, so that the frame shows them made.
    void makeShown(const platform::DrawList& list);
    std::size_t standIns() const;
    bool musicStandsIn() const;

    // How many assets were made (painted or synthesised) on the main thread; a scene change that was
    // prepared makes none.
    std::size_t madeOnMainThread() const;
    // In a rehearsal, every key asked for so far, in the order first asked.
    std::vector<std::string> asked() const;
    // Waits until the workers have finished everything queued; for tests and benchmarks.
    void waitIdle() {
        background_.waitIdle();
        pool_.waitIdle();
    }
    // Whether preparing ahead helps: false in a build without threads.
    bool preparesAhead() const { return pool_.threadCount() > 0; }
    // The small records (what a scene asked for) kept beside the assets.
    std::optional<std::string> loadNote(const std::string& key) const;
    void storeNote(const std::string& key, const std::string& text);

private:
    struct Slot {
        platform::WorkerPool::JobRef job;
        MadeAsset made;  // written by the job, read once it is done
    };
    struct Known {
        std::weak_ptr<const platform::Texture> texture;
        std::weak_ptr<const platform::AudioClip> clip;
    };

    void fetchAhead(const std::vector<std::string>& keys);
    MadeAsset readOrMake(const std::string& key);
    MadeAsset make(const std::string& key);
    std::optional<MadeAsset> stillInUse(const std::string& key);
    void remember(const std::string& key, const MadeAsset& made);
    void keep(const std::string& key, const MadeAsset& made);
    void waitToKeep(const std::string& key, const MadeAsset& made);
    void makeStandIn(const std::string& key);

    const std::thread::id mainThread_;
    std::shared_ptr<platform::KeptStore> cache_;
    mutable std::mutex mutex_;
    std::map<std::string, std::shared_ptr<Slot>> slots_;
    std::map<std::string, Known> known_;
    std::size_t madeOnMain_ = 0;
    const bool rehearsal_;
    const bool mayStandIn_;
    bool standingIn_ = false;  // read and written by the main thread alone
    StandIns standIns_;
    std::vector<std::string> asked_;
    // A rehearsal's blanks, one of each size: a level list's thumbnails would otherwise clear megabytes each.
    std::map<std::pair<int, int>, std::shared_ptr<const platform::Texture>> blanks_;
    std::deque<std::pair<std::string, MadeAsset>> unkept_;  // made without workers, to keep when there is time
    std::vector<std::string> fetched_;                       // what the last prepare asked the store to read
    std::map<std::string, MadeAsset> readAhead_;             // and what of it is unpacked, until taken
    // Last: their threads are joined before anything they use goes. What a load may wait for runs at the
    // game's own priority; filling the cache ahead runs below it.
    platform::WorkerPool pool_;
    platform::WorkerPool background_;
};

}  // namespace zenvi::scenes
