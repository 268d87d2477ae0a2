// The page's texture ids: uploads once per version, tinted copies in a small cache, releases of the gone.
#include "platform/web/canvas_textures.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace zenvi::platform::web {

namespace {

// 1.0 becomes 256 rather than 255, so that dividing the product is a plain shift. 0.5 becomes 128.
int in256ths(float v) { return static_cast<int>(std::lround(std::clamp(v, 0.0f, 1.0f) * 256.0f)); }

// Adding 128 rounds to the nearest value: 200 at tint 128 gives 25728 >> 8 = 100. At 256 each
// value comes out unchanged.
std::uint8_t tintChannel(std::uint8_t value, int tint) { return static_cast<std::uint8_t>((value * tint + 128) >> 8); }

}  // namespace

// Colours that round to the same 256ths share one copy, and 0.999 already counts as full.
TintColor TintColor::of(Color color) { return {in256ths(color.r), in256ths(color.g), in256ths(color.b)}; }

Texture tintedCopy(const Texture& texture, TintColor tint) {
    Texture out(texture.width(), texture.height());
    std::transform(texture.pixels().begin(), texture.pixels().end(), out.pixels().begin(), [&](Pixel p) {
        return Pixel{tintChannel(p.r, tint.r), tintChannel(p.g, tint.g), tintChannel(p.b, tint.b), p.a};
    });
    return out;
}

int CanvasTextures::idFor(const std::shared_ptr<const Texture>& texture, std::uint64_t version, Color tint) {
    // The base entry is held even for a tinted draw: its id is part of the copy's key, and marking
    // it used keeps the sweep from taking it and its copies.
    Held& base = hold(texture, version);
    base.lastUsed = frame_;
    const TintColor tintColor = TintColor::of(tint);
    return tintColor.isWhite() ? plainId(base, texture) : tintedId(base, texture, tintColor);
}

CanvasTextures::Held& CanvasTextures::hold(const std::shared_ptr<const Texture>& texture, std::uint64_t version) {
    auto found = textures_.find(texture.get());
    // A live entry under this address is this texture; an expired one was another that has gone.
    if (found != textures_.end() && found->second.texture.expired()) {
        // The release reads the entry, so it comes before the erase. Ids only count up, so the
        // newcomer cannot get the id being released.
        releaseTexture(found->second);
        textures_.erase(found);
        found = textures_.end();
    }
    if (found == textures_.end()) {
        found = textures_.emplace(texture.get(), Held{texture, nextId_++, version, frame_, false}).first;
    } else if (found->second.version != version) {
        // The texture keeps its id and is uploaded again at its next plain draw. Its tinted copies
        // were made from the old pixels, so they go and get new ids when next asked for.
        found->second.version = version;
        found->second.uploaded = false;
        dropTintsOf(found->second.id);
    }
    return found->second;
}

int CanvasTextures::plainId(Held& base, const std::shared_ptr<const Texture>& texture) {
    // The flag is set when the upload is noted, so further draws do not note it twice. The noted
    // upload shares ownership and keeps the pixels alive until it is taken.
    if (!base.uploaded) uploads_.push_back({base.id, texture});
    base.uploaded = true;
    return base.id;
}

int CanvasTextures::tintedId(const Held& base, const std::shared_ptr<const Texture>& texture, TintColor tint) {
    // The next id is only offered here and is used up when the copy turns out to be new.
    auto [found, added] = tinted_.try_emplace(TintedKey{base.id, tint}, Tinted{nextId_, frame_});
    if (added) {
        ++nextId_;
        uploads_.push_back({found->second.id, std::make_shared<const Texture>(tintedCopy(*texture, tint))});
    }
    found->second.lastUsed = frame_;
    return found->second.id;
}

std::vector<TextureUpload> CanvasTextures::takeUploads() { return std::exchange(uploads_, {}); }

std::vector<int> CanvasTextures::endFrame() {
    // Old copies are judged by the current frame number, so this runs before it rises.
    dropOldTints();
    if (frame_ % kSweepEvery == 0) sweep();
    ++frame_;
    return std::exchange(released_, {});
}

void CanvasTextures::releaseTexture(const Held& held) {
    // The id is listed even if it was never uploaded; the page ignores ids it does not hold.
    released_.push_back(held.id);
    dropTintsOf(held.id);
}

void CanvasTextures::dropTintsOf(int baseId) {
    std::erase_if(tinted_, [&](const auto& entry) {
        if (entry.first.baseId != baseId) return false;
        released_.push_back(entry.second.id);
        return true;
    });
}

void CanvasTextures::dropOldTints() {
    if (tinted_.size() <= kTintedCopies) return;
    std::vector<std::pair<std::uint64_t, TintedKey>> byAge;
    // Copies drawn in this frame are no candidates, so the bound can be passed. With 30 copies of
    // which 4 went unused, the surplus is min(4, 6) = 4 and 26 stay.
    for (const auto& [key, copy] : tinted_)
        if (copy.lastUsed != frame_) byAge.emplace_back(copy.lastUsed, key);
    std::sort(byAge.begin(), byAge.end());
    const std::size_t surplus = std::min(byAge.size(), tinted_.size() - kTintedCopies);
    for (std::size_t i = 0; i < surplus; ++i) {
        // The keys come from the map itself and each occurs once, so the search succeeds.
        const auto found = tinted_.find(byAge[i].second);
        released_.push_back(found->second.id);
        tinted_.erase(found);
    }
}

void CanvasTextures::sweep() {
    std::erase_if(textures_, [&](const auto& entry) {
        const Held& held = entry.second;
        // An idle texture that is drawn again later gets a new id and a new upload. The release
        // touches the tinted copies and the list of ids, not the map being walked.
        if (!held.texture.expired() && frame_ - held.lastUsed < kIdleFrames) return false;
        releaseTexture(held);
        return true;
    });
}

}  // namespace zenvi::platform::web
