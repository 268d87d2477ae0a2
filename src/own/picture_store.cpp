// The collection's entries in the saved state and their pictures on the shelf.
#include "own/picture_store.h"

#include <algorithm>
#include <charconv>
#include <limits>

#include "core/saved_keys.h"
#include "text/default_words.h"
#include "text/text_ids.h"

namespace zenvi::own {
namespace {

namespace keys = core::keys;

constexpr std::string_view kEntryStem = "OwnPicture";
constexpr std::size_t kLongestSourceName = 200;

// The id of an entry key "OwnPicture<id>" (no part after it); nothing for any other key.
std::optional<int> entryIdOf(std::string_view key) {
    if (key.substr(0, kEntryStem.size()) != kEntryStem) return std::nullopt;
    const std::string_view digits = key.substr(kEntryStem.size());
    int id = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), id);
    if (error != std::errc{} || end != digits.data() + digits.size() || id <= 0) return std::nullopt;
    if (keys::ownPictureKey(id) != key) return std::nullopt;  // no leading zeros or signs
    return id;
}

// At most kLongestSourceName bytes of the name, never ending inside a character.
std::string shortened(std::string_view name) {
    std::size_t length = std::min(name.size(), kLongestSourceName);
    if (length < name.size())
        while (length > 0 && (static_cast<unsigned char>(name[length]) & 0xC0) == 0x80) --length;
    return std::string(name.substr(0, length));
}

std::string nameFileOf(int id) {
    return std::to_string(id) + ".name";
}

std::string textOf(const std::optional<std::vector<std::uint8_t>>& bytes) {
    if (!bytes) return {};
    return shortened(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()));
}

}  // namespace

std::string PictureStore::fileName(int id) const {
    return std::to_string(id) + "." + codec_.extension;
}

std::optional<OwnPictureEntry> PictureStore::entry(int id) const {
    const std::optional<OwnGrid> grid = gridFromCode(state_.getInt(keys::ownPictureKey(id), 0));
    if (!grid) return std::nullopt;
    OwnPictureEntry entry{id, *grid, {}, textOf(shelf_.read(nameFileOf(id)))};
    entry.crop = {
        state_.getFloat(keys::ownPictureKey(id, "X")), state_.getFloat(keys::ownPictureKey(id, "Y")),
        state_.getFloat(keys::ownPictureKey(id, "W")), state_.getFloat(keys::ownPictureKey(id, "H"))};
    return entry;
}

std::vector<OwnPictureEntry> PictureStore::list() const {
    std::vector<int> ids;
    for (const platform::StoreEntry& stored : state_.entries())
        if (const std::optional<int> id = entryIdOf(stored.key)) ids.push_back(*id);
    std::sort(ids.begin(), ids.end());
    std::vector<OwnPictureEntry> out;
    for (const int id : ids)
        if (std::optional<OwnPictureEntry> found = entry(id)) out.push_back(std::move(*found));
    return out;
}

PictureStore::Added PictureStore::add(const RgbaPicture& gridPicture, OwnGrid grid, CropFrame crop,
                                      const std::string& sourceName, const platform::TextCatalog& words) {
    const OwnGridInfo& info = gridInfo(grid);
    if (!gridPicture.valid() || gridPicture.width != info.pictureWidth ||
        gridPicture.height != info.pictureHeight)
        return {std::nullopt, std::string(words.text(text::OwnStoreNotPrepared))};
    const std::vector<OwnPictureEntry> kept = list();
    if (kept.size() >= static_cast<std::size_t>(kMaxOwnPictures))
        return {std::nullopt, words.format(text::OwnCollectionFull, {{"most", std::to_string(kMaxOwnPictures)}})};
    // Past every id given and every id listed, so that a picture never takes another's place or records.
    int last = std::max(state_.getInt(keys::kOwnPictureNextId, 0), 0);
    for (const OwnPictureEntry& entry : kept) last = std::max(last, entry.id);
    if (last >= std::numeric_limits<std::int32_t>::max() - 1)
        return {std::nullopt, std::string(words.text(text::OwnStoreNoIds))};
    const int id = last + 1;
    std::string reason;
    if (!shelf_.write(fileName(id), codec_.encode(gridPicture), &reason))
        return {std::nullopt, std::string(words.text(text::OwnStoreNoRoom))};
    state_.setInt(keys::kOwnPictureNextId, id);
    const std::string name = shortened(sourceName);
    const std::span<const std::uint8_t> nameBytes(reinterpret_cast<const std::uint8_t*>(name.data()),
                                                  name.size());
    shelf_.write(nameFileOf(id), nameBytes,
                 &reason);  // only the card's caption: the picture plays without it
    state_.setFloat(keys::ownPictureKey(id, "X"), crop.x);
    state_.setFloat(keys::ownPictureKey(id, "Y"), crop.y);
    state_.setFloat(keys::ownPictureKey(id, "W"), crop.width);
    state_.setFloat(keys::ownPictureKey(id, "H"), crop.height);
    // The entry itself last: until it is there, nothing lists the picture.
    state_.setInt(keys::ownPictureKey(id), gridCode(grid));
    return {id, {}};
}

PictureStore::Added PictureStore::add(const RgbaPicture& gridPicture, OwnGrid grid, CropFrame crop,
                                      const std::string& sourceName) {
    return add(gridPicture, grid, crop, sourceName, text::defaultWords());
}

PictureStore::Loaded PictureStore::load(int id, const platform::TextCatalog& words) const {
    const std::optional<OwnPictureEntry> found = entry(id);
    if (!found) return {std::nullopt, std::string(words.text(text::OwnStoreMissing))};
    const std::optional<std::vector<std::uint8_t>> bytes = shelf_.read(fileName(id));
    if (!bytes) return {std::nullopt, std::string(words.text(text::OwnStoreFileGone))};
    std::optional<RgbaPicture> picture = codec_.decode(*bytes);
    const OwnGridInfo& info = gridInfo(found->grid);
    if (!picture || picture->width != info.pictureWidth || picture->height != info.pictureHeight)
        return {std::nullopt, std::string(words.text(text::OwnStoreFileBroken))};
    return {std::move(picture), {}};
}

PictureStore::Loaded PictureStore::load(int id) const { return load(id, text::defaultWords()); }

bool PictureStore::remove(int id) {
    // The entry first, so that a removal cut short leaves a stray file rather than a card without a picture.
    for (const platform::StoreEntry& stored : state_.entries())
        if (stored.key == keys::ownPictureKey(id) || keys::isOwnPictureRecordKey(stored.key, id))
            state_.removeKey(stored.key);
    for (const char* part : {"X", "Y", "W", "H"}) state_.removeKey(keys::ownPictureKey(id, part));
    // Its best moves and stars, kept like a pack puzzle's under its record's key.
    state_.removeKey(keys::movesKey(keys::ownRecordKey(id)));
    state_.removeKey(keys::starsKey(keys::ownRecordKey(id)));
    const bool pictureGone = shelf_.remove(fileName(id));
    const bool nameGone = shelf_.remove(nameFileOf(id));
    return pictureGone && nameGone && !entry(id);
}

}  // namespace zenvi::own
