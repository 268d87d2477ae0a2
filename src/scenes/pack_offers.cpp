/*
 * Works out what the menus offer from the pack number and the difficulty alone, without reading
 * any saved state. A pack's list is made by walking three grid families in order; each puzzle's
 * level number then sets its price and whether it is big. The keys that open a pack by progress
 * are picked from the lists of the pack before it, so both follow the same numbering. Level scene
 * names are made and read back with the same prefix.
 */
#include "scenes/pack_offers.h"

#include <charconv>

#include "text/text_ids.h"

namespace zenvi::scenes {
namespace {

using puzzle::GridFamily;

constexpr std::int32_t kSmallLevelPrice = 30;
constexpr std::int32_t kMiddleLevelPrice = 60;
constexpr std::int32_t kBigLevelPrice = 300;
constexpr std::string_view kLevelScenePrefix = "Levels";

progress::Price priceOfLevel(int level) {
    if (level == 1) return {progress::PriceType::Coins, 0};
    if (level <= 8) return {progress::PriceType::Coins, kSmallLevelPrice};
    // Counted from level 8, so 11 - 8 = 3 and 14 - 8 = 6 divide by three and ask for a video.
    if (level <= 14) {
        // A video still needs a value above 0, or the button would treat the level as free.
        if ((level - 8) % 3 == 0) return {progress::PriceType::Ads, 1};
        return {progress::PriceType::Coins, kMiddleLevelPrice};
    }
    return {progress::PriceType::Coins, kBigLevelPrice};
}

}  // namespace

std::vector<LevelOffer> levelOffers(int pack, bool hard) {
    const std::array<GridFamily, 3> families = hard ? std::array{GridFamily::X3H, GridFamily::X4H, GridFamily::X8H}
                                                    : std::array{GridFamily::X2, GridFamily::X3, GridFamily::X6};
    std::vector<LevelOffer> offers;
    for (const GridFamily family : families) {
        for (int ordinal = 1; ordinal <= puzzle::puzzlesPerPack(family); ++ordinal) {
            const puzzle::PuzzleKey key{pack, ordinal, family};
            const int level = puzzle::levelNumber(key);
            // The limit of 14 is the one priceOfLevel uses for its top price; the two must move
            // together.
            offers.push_back({key, puzzle::unlockId(key), priceOfLevel(level), level > 14});
        }
    }
    return offers;
}

bool isStarterPack(int pack) { return pack == 1 || pack == 2; }

std::string packKey(int pack) { return "Pack" + std::to_string(pack); }

std::vector<std::string> packProgressKeys(int pack) {
    // Starter packs need no keys, and numbers outside the range give an empty list rather than ids
    // of packs that do not exist.
    if (isStarterPack(pack) || pack == kJigsawPack || pack < 1 || pack > kPackCount) return {};
    std::vector<std::string> keys;
    for (const bool hard : {false, true})
        for (const LevelOffer& offer : levelOffers(pack - 1, hard))
            if (offer.big) keys.push_back(offer.unlockId);
    return keys;
}

std::string_view packOfferId(int pack) {
    return pack == kJigsawPack ? text::PackOfferJigsaw : text::PackOfferBigPuzzles;
}

std::string levelSceneName(int pack) { return std::string(kLevelScenePrefix) + std::to_string(pack); }

std::optional<int> packOfLevelScene(std::string_view name) {
    if (!name.starts_with(kLevelScenePrefix)) return std::nullopt;
    const std::string_view digits = name.substr(kLevelScenePrefix.size());
    int pack = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), pack);
    // Refuses a number too large for an int, anything after the digits, as in "Levels5x", and a
    // leading zero.
    if (error != std::errc{} || end != digits.data() + digits.size() || digits.starts_with('0')) return std::nullopt;
    if (pack < 1 || pack > kPackCount) return std::nullopt;
    return pack;
}

}  // namespace zenvi::scenes
