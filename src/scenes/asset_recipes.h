// Every generated asset by a key that says how to make it, and the bytes it is kept in between runs.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "art/icons.h"
#include "art/shapes.h"
#include "art/sounds.h"
#include "platform/audio.h"
#include "platform/texture.h"

namespace zenvi::scenes {

// A made asset: a texture or a sound clip.
struct MadeAsset {
    std::shared_ptr<const platform::Texture> texture;
    std::shared_ptr<const platform::AudioClip> clip;
};

// "picture/WxH/NAME", "sound/NAME", "icon/N/SIDE", "panel/WxH/LOOK" (the look's numbers as exact bits).
std::string pictureKey(std::string_view name, int width, int height);
std::string soundKey(art::SoundId id);
std::string iconKey(art::Icon icon, int side);
std::string panelKey(int width, int height, const art::PanelLook& look);

// Makes what a key names, as the art code paints or synthesises it; nothing for a key that names nothing.
std::optional<MadeAsset> makeAsset(std::string_view key);
// A blank texture of a size; a rehearsal hands the same one out for every key of that size.
using BlankOfSize = std::function<std::shared_ptr<const platform::Texture>(int width, int height)>;
// What a key names in its shape (a texture of its size, a clip of its name) with nothing painted or
// synthesised in it: for a rehearsal that only learns what a scene asks for.
std::optional<MadeAsset> blankAsset(std::string_view key, const BlankOfSize& blankOfSize);

// Whether a blank of the key's shape may stand in for its asset until it is made: pictures, icons and panels
// (only drawing reads their pixels) and music (a loop whose length nothing reads); not an effect, whose length
// times the object that plays it.
bool canStandIn(std::string_view key);

// The asset as bytes to keep: raw RGBA rows or raw 16-bit samples, so that reading it back is a copy.
std::vector<std::uint8_t> encodeAsset(const MadeAsset& asset);
// The asset back from its bytes; nothing when they do not hold what the key names.
std::optional<MadeAsset> decodeAsset(std::string_view key, std::span<const std::uint8_t> bytes);

}  // namespace zenvi::scenes
