// The collection check: all 32 puzzle keys of the pack exist and its flag is still clear, so congratulate once.
#include "progress/check_collection.h"

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/saved_keys.h"
#include "platform/engine.h"

namespace zenvi::progress {

void CheckCollection::onStart() {
    const auto pack = static_cast<std::int32_t>(Collection);
    // A pack outside the catalogue checks nothing, rather than whatever pack another component picked last.
    if (pack < 0 || pack >= kPackCount) return;
    CollInfo::SetCollection(pack);
    const std::vector<std::string>& keys = *CollInfo::keysCollections;
    platform::SavedState& store = engine().store();
    const std::string flagKey = core::keys::collectionFlagKey(CollInfo::PackID);
    const std::int32_t flag = store.getInt(flagKey, 0);
    if (flag == 1) return;
    const auto finished = std::count_if(keys.begin(), keys.end(), [&](const std::string& key) { return store.hasKey(key); });
    if (flag != 0 || finished < kCollectionSize) return;
    if (platform::SceneObject* const winner = Winner.get()) winner->setActive(true);
    store.setInt(flagKey, 1);
}

void CheckCollection::visitFields(platform::FieldVisitor& v) {
    auto collection = static_cast<std::int32_t>(Collection);
    v.field("Collection", collection);
    Collection = static_cast<PackType>(collection);
    v.field("Winner", Winner);
}

}  // namespace zenvi::progress
