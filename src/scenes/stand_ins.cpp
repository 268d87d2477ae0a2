// Stand-ins: blanks of each asset's shape, filled in place once made.
#include "scenes/stand_ins.h"

#include <algorithm>

namespace zenvi::scenes {

// Keeps a list of blanks handed out in place of assets that are still to be made, and later writes
// each made asset into the very object its holders already have. add makes the blank and queues
// it, next picks the key to make, and fill copies the result in and drops the entry. The list
// holds weak pointers, so a blank lives only as long as somebody outside uses it. A key has at
// most one entry, since add first removes any dead one under the same key.
std::optional<MadeAsset> StandIns::add(const std::string& key) {
    if (!canStandIn(key) || holds(key)) return std::nullopt;
    std::erase_if(waiting_, [&key](const Waiting& w) { return w.key == key; });
    std::shared_ptr<platform::Texture> texture;
    const auto fresh = [&texture](int width, int height) {
        texture = std::make_shared<platform::Texture>(width, height);
        return texture;
    };
    std::optional<MadeAsset> blank = blankAsset(key, fresh);
    if (!blank) return std::nullopt;
    Waiting waiting{key, texture.get(), texture, {}};
    if (blank->clip) {
        auto clip = std::make_shared<platform::AudioClip>(*blank->clip);
        waiting.clip = clip;
        blank->clip = std::move(clip);
    }
    waiting_.push_back(std::move(waiting));
    return blank;
}

bool StandIns::holds(const std::string& key) const {
    return std::any_of(waiting_.begin(), waiting_.end(), [&key](const Waiting& w) { return w.key == key && !w.gone(); });
}

std::optional<std::string> StandIns::keyOf(const platform::Texture* texture) const {
    const auto found = std::find_if(waiting_.begin(), waiting_.end(), [texture](const Waiting& w) {
        // The address alone is not enough: once a blank is freed, a new texture may be allocated
        // at the same place.
        return w.shown == texture && !w.texture.expired();
    });
    if (found == waiting_.end()) return std::nullopt;
    return found->key;
}

std::optional<std::string> StandIns::next() {
    // Pruning comes first, so the front entry below is one that something still holds.
    std::erase_if(waiting_, [](const Waiting& w) { return w.gone(); });
    if (waiting_.empty()) return std::nullopt;
    const auto music = std::find_if(waiting_.begin(), waiting_.end(), [](const Waiting& w) { return !w.clip.expired(); });
    return (music != waiting_.end() ? *music : waiting_.front()).key;
}

std::optional<MadeAsset> StandIns::fill(const std::string& key, const MadeAsset& made) {
    const auto found = std::find_if(waiting_.begin(), waiting_.end(), [&key](const Waiting& w) { return w.key == key; });
    if (found == waiting_.end()) return std::nullopt;
    const std::shared_ptr<platform::Texture> texture = found->texture.lock();
    const std::shared_ptr<platform::AudioClip> clip = found->clip.lock();
    // The entry goes whatever the outcome below. The locked pointers keep the blank alive while it
    // is overwritten.
    waiting_.erase(found);
    if (texture && made.texture) {
        // Past the blank's version, so that a renderer that took the blank takes the pixels again.
        const std::uint64_t blank = texture->version();
        *texture = *made.texture;
        while (texture->version() <= blank) texture->markChanged();
        return MadeAsset{texture, {}};
    }
    if (clip && made.clip) {
        *clip = *made.clip;
        return MadeAsset{{}, clip};
    }
    return std::nullopt;
}

bool StandIns::musicWaits() const {
    return std::any_of(waiting_.begin(), waiting_.end(), [](const Waiting& w) { return !w.clip.expired(); });
}

}  // namespace zenvi::scenes
