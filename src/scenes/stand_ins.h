// Assets a scene was built with before they were made: each a blank of its shape, an object of its own that
// the making later fills in place, so that whatever holds it has the made asset from then on.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "scenes/asset_recipes.h"

namespace zenvi::scenes {

class StandIns {
public:
    // A blank standing in for the key's asset; none for a key that cannot wait (canStandIn) or names nothing.
    std::optional<MadeAsset> add(const std::string& key);
    // Whether the key's stand-in waits to be made and something still holds it.
    bool holds(const std::string& key) const;
    // The key whose stand-in this texture is, while it is still blank.
    std::optional<std::string> keyOf(const platform::Texture* texture) const;
    // The next key to make: music first (the sound waits for it), then the rest in the order asked for. Stand-ins
    // nothing holds any more are let go unmade.
    std::optional<std::string> next();
    // Puts what was made into the key's stand-in, which is let go: the stand-in, now the asset, or nothing when
    // nothing holds it any more.
    std::optional<MadeAsset> fill(const std::string& key, const MadeAsset& made);
    bool musicWaits() const;
    // How many wait, counting those nothing holds until next() lets them go.
    std::size_t size() const { return waiting_.size(); }

private:
    struct Waiting {
        std::string key;
        const platform::Texture* shown = nullptr;  // the texture's address, to find it in a frame's draw list
        std::weak_ptr<platform::Texture> texture;
        std::weak_ptr<platform::AudioClip> clip;
        bool gone() const { return texture.expired() && clip.expired(); }
    };

    std::vector<Waiting> waiting_;
};

}  // namespace zenvi::scenes
