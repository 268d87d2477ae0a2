// The spoken names, from the scene names the registry uses.
#include "scenes/spoken_names.h"

#include "core/scene_names.h"
#include "puzzle/puzzle_key.h"
#include "scenes/jigsaw_scene.h"
#include "scenes/opening_scenes.h"
#include "scenes/pack_offers.h"
#include "scenes/showcase_catalog.h"
#include "text/text_ids.h"

namespace zenvi::scenes {
namespace {

// Columns come first, so a grid of 3 columns and 4 rows would read 3×4.
std::string gridText(puzzle::GridSize grid) {
    return std::to_string(grid.columns) + "×" + std::to_string(grid.rows);
}

// Compares the name with that of each pack's level scene, from 1 to kPackCount, so a pack beyond
// that count is not recognised.
std::optional<int> levelsPack(std::string_view scene) {
    for (int pack = 1; pack <= kPackCount; ++pack)
        if (scene == levelSceneName(pack)) return pack;
    return std::nullopt;
}

}  // namespace

// The first match wins: fixed names, then pack levels, puzzle keys and showcases. A scene that
// fits none gives an empty string, which callers must expect.
std::string spokenSceneName(const platform::TextCatalog& texts, std::string_view scene) {
    if (scene == kOpeningScene || scene == core::kLogoScene)
        return "Zenvi Puzzles";  // the game's name in every language
    if (scene == core::kMenuScene) return std::string(texts.text(text::SpokenMainMenu));
    if (scene == kShowcaseMenuScene) return std::string(texts.text(text::SpokenShowcase));
    if (scene == kJigsawScene) return std::string(texts.text(text::SpokenJigsaw));
    if (const auto pack = levelsPack(scene))
        return texts.format(text::SpokenPack, {{"pack", std::to_string(*pack)}});
    if (const auto key = puzzle::PuzzleKey::parse(scene))
        return texts.format(text::SpokenPuzzle, {{"pack", std::to_string(key->pack)},
                                                 {"level", std::to_string(key->ordinal)},
                                                 {"grid", gridText(puzzle::gridOf(key->family))}});
    // Speaks the picker's number, not the one in the card's title: 2GameHard is card 8 with a 3×3
    // grid, though its title says 2.
    if (const auto entry = showcaseEntry(scene))
        return texts.format(text::SpokenShowcasePuzzle, {{"card", std::to_string(entry->cardNumber)},
                                                         {"grid", gridText(gridOf(entry->kind))}});
    return {};
}

}  // namespace zenvi::scenes
