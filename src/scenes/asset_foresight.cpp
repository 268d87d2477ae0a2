// What a scene's name foretells: the note its kind shares, its music and effects, and the scenes after it.
#include "scenes/asset_foresight.h"

#include "core/scene_names.h"
#include "puzzle/puzzle_key.h"
#include "scenes/asset_recipes.h"
#include "scenes/jigsaw_scene.h"
#include "scenes/opening_scenes.h"
#include "scenes/pack_offers.h"
#include "scenes/puzzle_scene_parts.h"
#include "scenes/showcase_catalog.h"
#include "scenes/statistics_scene.h"

namespace zenvi::scenes {
namespace {

// Works from a scene's name alone: puzzles are recognised by PuzzleKey::parse, other scenes by
// fixed names and lookups. kindOf, generalised and specialised let one note serve a whole family,
// the first naming it and the other two swapping the scene's name for a mark and back. The
// remaining functions look ahead, giving scene names or sound keys. No state is kept, so calls may
// come in any order.
constexpr std::string_view kSceneMark = "{scene}";

}  // namespace

std::string kindOf(std::string_view sceneName) {
    if (!puzzle::PuzzleKey::parse(sceneName)) return std::string(sceneName);
    // The kind is cut at the first x, so puzzles whose names differ only before it share a note.
    return "puzzle" + std::string(sceneName.substr(sceneName.find('x')));
}

std::string generalised(const std::string& key, std::string_view sceneName) {
    const std::string own = "/" + std::string(sceneName);
    // The slash has to match too, so a name that is merely the tail of a longer last part is left
    // alone. For a scene S, "picture/64x64/S" becomes "picture/64x64/{scene}".
    if (key.size() > own.size() && key.ends_with(own)) return key.substr(0, key.size() - sceneName.size()) + std::string(kSceneMark);
    return key;
}

std::string specialised(const std::string& key, std::string_view sceneName) {
    if (!key.ends_with(kSceneMark)) return key;
    return key.substr(0, key.size() - kSceneMark.size()) + std::string(sceneName);
}

std::vector<std::string> followersOf(std::string_view sceneName) {
    std::vector<std::string> names;
    if (const auto key = puzzle::PuzzleKey::parse(sceneName)) {
        // The last puzzle has no next one and is followed by its level list alone.
        if (const auto next = nextPuzzleKey(*key)) names.push_back(next->text());
        names.push_back(levelSceneName(key->pack));
    } else if (const auto pack = packOfLevelScene(sceneName)) {
        // Each family's chain is walked from its first key until nextPuzzleKey gives nothing.
        for (const auto first : {puzzle::GridFamily::X2, puzzle::GridFamily::X3H})
            for (std::optional<puzzle::PuzzleKey> k = puzzle::PuzzleKey{*pack, 1, first}; k; k = nextPuzzleKey(*k))
                names.push_back(k->text());
    } else if (sceneName == core::kMenuScene) {
        names = {std::string(kShowcaseMenuScene), std::string(kJigsawScene), std::string(kStatisticsScene)};
        for (int n = 1; n <= kPackCount; ++n) names.push_back(levelSceneName(n));
    }
    return names;
}

std::optional<std::string_view> sureFollowerOf(std::string_view sceneName) {
    if (sceneName == kOpeningScene) return core::kLogoScene;
    if (sceneName == core::kLogoScene) return core::kMenuScene;
    return std::nullopt;
}

std::vector<std::string> soundsOf(std::string_view sceneName) {
    using art::SoundId;
    std::vector<SoundId> ids;
    // The first match decides; a name that matches no branch leaves the list empty.
    if (puzzle::PuzzleKey::parse(sceneName) || sceneName == kJigsawScene) ids = {SoundId::PuzzleMusic, SoundId::Tap, SoundId::Coin};
    else if (showcaseEntry(sceneName)) ids = {SoundId::ShowcaseMusic, SoundId::Tap};
    else if (sceneName == core::kMenuScene || sceneName == kStatisticsScene || packOfLevelScene(sceneName)) ids = {SoundId::MenuMusic, SoundId::Tap};
    else if (sceneName == core::kLogoScene) ids = {SoundId::MenuMusic};
    std::vector<std::string> keys;
    for (const SoundId id : ids) keys.push_back(soundKey(id));
    return keys;
}

}  // namespace zenvi::scenes
