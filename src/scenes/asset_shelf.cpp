// The asset shelf: one lock over its maps; painting, synthesis and file reads happen outside it.
#include "scenes/asset_shelf.h"

#include <algorithm>
#include <utility>

#include "art/art_version.h"
#include "platform/file_cache.h"

namespace zenvi::scenes {
namespace {

// Files made by another version of the art code are never read: they are simply other keys.
std::string fileKeyOf(const std::string& key) { return "art" + std::to_string(art::kArtVersion) + "/" + key; }

// Neither half is set: what make returns for a key that names nothing. Such an asset is not kept,
// and stillInUse never reports it.
bool empty(const MadeAsset& made) { return !made.texture && !made.clip; }

// Made assets waiting to be kept hold their memory; past this many the oldest are let go unkept.
constexpr std::size_t kMostUnkept = 256;

}  // namespace

ShelfSetup keptInFolder(const std::filesystem::path& folder, std::uint64_t maxBytes, int workers) {
    ShelfSetup setup;
    setup.store = std::make_shared<platform::FileCache>(folder, maxBytes);
    setup.workers = workers;
    return setup;
}

AssetShelf::AssetShelf(ShelfSetup setup)
    : mainThread_(std::this_thread::get_id()),
      cache_(std::move(setup.store)),
      rehearsal_(setup.rehearsal),
      mayStandIn_(setup.standIns),
      pool_(setup.workers),
      background_(setup.workers > 0 ? 1 : 0, platform::WorkerPool::Priority::Background) {}

// The caller holds mutex_. The shelf has only weak pointers here, so an asset whose last user let
// go is no longer found and has to be read or made again.
std::optional<MadeAsset> AssetShelf::stillInUse(const std::string& key) {
    const auto found = known_.find(key);
    if (found == known_.end()) return std::nullopt;
    MadeAsset made{found->second.texture.lock(), found->second.clip.lock()};
    if (empty(made)) return std::nullopt;
    return made;
}

// The caller holds mutex_. Remembering does not keep the asset alive; whoever receives it does.
void AssetShelf::remember(const std::string& key, const MadeAsset& made) {
    known_[key] = Known{made.texture, made.clip};
}

// Looks in the cheapest places first: an asset still in use, one read ahead, one a worker is
// preparing, and only then the store or the art code. The lock is let go before any waiting,
// reading or painting.
MadeAsset AssetShelf::obtain(const std::string& key) {
    std::shared_ptr<Slot> slot;
    {
        std::lock_guard lock(mutex_);
        if (rehearsal_) {
            // Each key is noted once, in the order of first asking.
            if (std::find(asked_.begin(), asked_.end(), key) == asked_.end()) asked_.push_back(key);
            const auto blankOfSize = [this](int width, int height) {
                auto& blank = blanks_[{width, height}];
                if (!blank) blank = std::make_shared<const platform::Texture>(width, height);
                return blank;
            };
            return blankAsset(key, blankOfSize).value_or(MadeAsset{});
        }
    }
    // A blank was remembered like any asset, so stillInUse below would find it. Making it first
    // means that a caller outside standInWhile gets the real one. It runs between the locked
    // blocks because it locks for itself and paints.
    if (!standingIn_ && standIns() > 0) makeStandIn(key);  // a later scene takes it made
    {
        std::lock_guard lock(mutex_);
        if (auto made = stillInUse(key)) return *made;
        if (auto found = readAhead_.find(key); found != readAhead_.end()) {
            MadeAsset made = std::move(found->second);
            // Handed over for good: from here on the shelf knows it only weakly.
            readAhead_.erase(found);
            remember(key, made);
            return made;
        }
        if (const auto found = slots_.find(key); found != slots_.end()) {
            slot = found->second;
            // Taken off under the lock, so no second caller can move the result out of the same
            // slot.
            slots_.erase(found);
        }
    }
    MadeAsset made;
    if (slot) {
        // Waited for without the lock, since the job itself takes it in readOrMake and could
        // otherwise never finish. The result is read only after the wait.
        pool_.wait(slot->job);
        made = std::move(slot->made);
    } else {
        made = readOrMake(key);
    }
    std::lock_guard lock(mutex_);
    remember(key, made);
    return made;
}

// Runs on the asking thread or in a worker's job, and must be called without mutex_, which it
// takes itself.
MadeAsset AssetShelf::readOrMake(const std::string& key) {
    {
        std::lock_guard lock(mutex_);
        // Assets in this queue may not have reached the store yet, so it is searched first.
        for (const auto& [waiting, made] : unkept_)
            if (waiting == key) return made;
    }
    if (cache_) {
        if (auto bytes = cache_->load(fileKeyOf(key))) {
            // Bytes that do not decode count as no file: the asset is made anew and handed on to
            // be kept under the same key.
            if (auto made = decodeAsset(key, *bytes)) return std::move(*made);
        }
    }
    // Workers always make the real asset; blanks are given only on the main thread during
    // standInWhile. A blank returns before waitToKeep, so it is never written to the store.
    if (std::this_thread::get_id() == mainThread_ && standingIn_) {
        std::lock_guard lock(mutex_);
        if (auto blank = standIns_.add(key)) return std::move(*blank);
    }
    MadeAsset made = make(key);
    waitToKeep(key, made);
    return made;
}

void AssetShelf::waitToKeep(const std::string& key, const MadeAsset& made) {
    if (!cache_ || empty(made)) return;
    // Writing a picture takes a few milliseconds: never on the thread that asked for it.
    if (preparesAhead()) {
        // The job holds its own copies of the key and the shared pointers, so the asset lives
        // until it is written even if its user drops it.
        pool_.submit([this, key, made] { keep(key, made); });
        return;
    }
    std::lock_guard lock(mutex_);
    unkept_.emplace_back(key, made);
    // With 256 waiting, one more pushes out the oldest, which is then made again if it is needed
    // after its users let go.
    if (unkept_.size() > kMostUnkept) unkept_.pop_front();
}

void AssetShelf::standInWhile(const std::function<void()>& build) {
    // A rehearsal already gets blanks from obtain, so it builds as usual.
    if (!mayStandIn_ || rehearsal_) {
        build();
        return;
    }
    standingIn_ = true;
    build();
    standingIn_ = false;
}

void AssetShelf::makeStandIn(const std::string& key) {
    {
        std::lock_guard lock(mutex_);
        // A key that is not standing in, or no longer is, costs no painting.
        if (!standIns_.holds(key)) return;
    }
    const MadeAsset made = make(key);
    waitToKeep(key, made);
    std::lock_guard lock(mutex_);
    // Only what fill gives back is remembered; if it gives nothing, known_ stays as it was.
    if (const std::optional<MadeAsset> filled = standIns_.fill(key, made)) remember(key, *filled);
}

// Makes at most one per call and tells whether there was one, so the caller can spread the work
// and stop at false.
bool AssetShelf::makeOneStandIn() {
    std::optional<std::string> key;
    {
        std::lock_guard lock(mutex_);
        key = standIns_.next();
    }
    if (!key) return false;
    makeStandIn(*key);
    return true;
}

void AssetShelf::makeShown(const platform::DrawList& list) {
    if (standIns() == 0) return;
    std::vector<std::string> shown;
    {
        std::lock_guard lock(mutex_);
        for (const platform::DrawItem& item : list) {
            const auto* quad = std::get_if<platform::DrawQuad>(&item.shape);
            if (quad == nullptr || !quad->texture) continue;
            std::optional<std::string> key = standIns_.keyOf(quad->texture.get());
            if (key && std::find(shown.begin(), shown.end(), *key) == shown.end()) shown.push_back(std::move(*key));
        }
    }
    for (const std::string& key : shown) makeStandIn(key);
}

std::size_t AssetShelf::standIns() const {
    std::lock_guard lock(mutex_);
    return standIns_.size();
}

bool AssetShelf::musicStandsIn() const {
    std::lock_guard lock(mutex_);
    return standIns_.musicWaits();
}

// A key that names nothing gives an empty asset rather than an error.
MadeAsset AssetShelf::make(const std::string& key) {
    if (std::this_thread::get_id() == mainThread_) {
        std::lock_guard lock(mutex_);
        ++madeOnMain_;
    }
    return makeAsset(key).value_or(MadeAsset{});
}

// Needs a store: waitToKeep and prefill check for one, and keepOne only finds what waitToKeep
// queued. It encodes and writes, so it is called without the lock.
void AssetShelf::keep(const std::string& key, const MadeAsset& made) {
    const std::vector<std::uint8_t> bytes = encodeAsset(made);
    cache_->store(fileKeyOf(key), bytes);
}

void AssetShelf::fetchAhead(const std::vector<std::string>& keys) {
    std::vector<std::string> fileKeys;
    for (const std::string& key : keys) fileKeys.push_back(fileKeyOf(key));
    cache_->fetch(fileKeys);
    std::lock_guard lock(mutex_);
    // What the last call read ahead and nobody took goes, as prepared slots do.
    std::map<std::string, MadeAsset> kept;
    // A key listed twice finds its entry already emptied the second time, but insert leaves the
    // first one in place.
    for (const std::string& key : keys)
        if (auto found = readAhead_.find(key); found != readAhead_.end()) kept.insert(std::move(*found));
    readAhead_ = std::move(kept);
    fetched_.clear();
    // What is neither read ahead nor in use is left for readOneAhead to load, one file per call.
    for (const std::string& key : keys)
        if (!readAhead_.contains(key) && !stillInUse(key)) fetched_.push_back(key);
}

void AssetShelf::prepare(const std::vector<std::string>& keys) {
    if (!preparesAhead()) {
        if (cache_ && cache_->fetchesAhead()) fetchAhead(keys);
        return;
    }
    std::lock_guard lock(mutex_);
    // Entries whose asset is gone are swept here, or the map would grow with every key ever asked
    // for.
    std::erase_if(known_, [](const auto& entry) { return entry.second.texture.expired() && entry.second.clip.expired(); });
    std::map<std::string, std::shared_ptr<Slot>> kept;
    for (const std::string& key : keys) {
        if (kept.contains(key) || stillInUse(key)) continue;
        if (const auto found = slots_.find(key); found != slots_.end()) {
            // A slot already prepared is carried over, so its job is not queued twice.
            kept.insert(*found);
            continue;
        }
        auto slot = std::make_shared<Slot>();
        // The job shares ownership of the slot, so it has somewhere to write even after the slot
        // has left the map.
        slot->job = pool_.submit([this, slot, key] { slot->made = readOrMake(key); }, true);
        kept.emplace(key, std::move(slot));
    }
    slots_ = std::move(kept);  // what the last call prepared and nobody took goes; a running job ends on its own
}

// Fills the store only: the assets are dropped once written, and obtain later reads them from
// there.
void AssetShelf::prefill(const std::vector<std::string>& keys) {
    if (!preparesAhead() || !cache_) return;
    for (const std::string& key : keys) {
        background_.submit([this, key] {
            const std::string fileKey = fileKeyOf(key);
            // Asked when the job runs, not when it is queued, so a file written in between is not
            // made again.
            if (cache_->holds(fileKey)) return;
            if (const auto made = makeAsset(key)) keep(key, *made);
        });
    }
}

// Writes the oldest waiting asset and returns how many are left: with three waiting and none
// added, calls give 2, 1, 0.
std::size_t AssetShelf::keepOne() {
    std::pair<std::string, MadeAsset> next;
    {
        std::lock_guard lock(mutex_);
        if (unkept_.empty()) return 0;
        next = unkept_.front();
    }
    keep(next.first, next.second);
    // The lock was free during the write, and waitToKeep may have dropped this entry from a full
    // queue, so the front is compared before it is removed.
    std::lock_guard lock(mutex_);
    // Taken off only once kept, so that a load meanwhile still finds it.
    if (!unkept_.empty() && unkept_.front().first == next.first) unkept_.pop_front();
    return unkept_.size();
}

// Loads one fetched file per call and tells whether keys remain. It can return true without having
// read anything, while the store is still fetching.
bool AssetShelf::readOneAhead() {
    std::string key;
    {
        std::lock_guard lock(mutex_);
        const auto at = std::find_if(fetched_.begin(), fetched_.end(),
                                     [this](const std::string& k) { return cache_->holds(fileKeyOf(k)); });
        if (at == fetched_.end()) {
            // Once fetching is over, keys the store does not hold will not arrive; clearing them
            // lets the caller stop.
            if (!cache_ || !cache_->fetching()) fetched_.clear();
            return !fetched_.empty();
        }
        key = *at;
        fetched_.erase(at);
    }
    auto bytes = cache_->load(fileKeyOf(key));
    std::optional<MadeAsset> made;
    if (bytes) made = decodeAsset(key, *bytes);
    std::lock_guard lock(mutex_);
    // Bytes that do not decode are dropped, and obtain makes the asset when it is asked for.
    if (made) readAhead_[key] = std::move(*made);
    return !fetched_.empty();
}

bool AssetShelf::readsAhead() const {
    std::lock_guard lock(mutex_);
    return !fetched_.empty();
}

std::size_t AssetShelf::unkept() const {
    std::lock_guard lock(mutex_);
    return unkept_.size();
}

std::size_t AssetShelf::madeOnMainThread() const {
    std::lock_guard lock(mutex_);
    return madeOnMain_;
}

// Filled only in a rehearsal; otherwise empty.
std::vector<std::string> AssetShelf::asked() const {
    std::lock_guard lock(mutex_);
    return asked_;
}

// Notes share the store and its versioned keys with the assets, so a new art version starts
// without the old notes.
std::optional<std::string> AssetShelf::loadNote(const std::string& key) const {
    if (!cache_) return std::nullopt;
    const auto bytes = cache_->load(fileKeyOf(key));
    if (!bytes) return std::nullopt;
    return std::string(bytes->begin(), bytes->end());
}

void AssetShelf::storeNote(const std::string& key, const std::string& text) {
    // A note is a few kilobytes, written here so that it is never lost with a queue dropped at exit.
    if (cache_) cache_->store(fileKeyOf(key), std::span(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

}  // namespace zenvi::scenes
