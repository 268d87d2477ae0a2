// The spoken names, from the scene names the registry uses.
#include "scenes/spoken_names.h"

#include "core/scene_names.h"
#include "puzzle/puzzle_key.h"
#include "scenes/jigsaw_scene.h"
#include "scenes/opening_scenes.h"
#include "scenes/pack_offers.h"
#include "scenes/showcase_catalog.h"

namespace zenvi::scenes {
namespace {

std::string gridText(puzzle::GridSize grid) {
    return std::to_string(grid.columns) + "×" + std::to_string(grid.rows);
}

std::optional<int> levelsPack(std::string_view scene) {
    for (int pack = 1; pack <= kPackCount; ++pack)
        if (scene == levelSceneName(pack)) return pack;
    return std::nullopt;
}

}  // namespace

std::string spokenSceneName(std::string_view scene) {
    if (scene == kOpeningScene || scene == core::kLogoScene) return "Zenvi Puzzles";
    if (scene == core::kMenuScene) return "Главное меню";
    if (scene == kShowcaseMenuScene) return "Витрина";
    if (scene == kJigsawScene) return "Мозаика";
    if (const auto pack = levelsPack(scene)) return "Набор " + std::to_string(*pack);
    if (const auto key = puzzle::PuzzleKey::parse(scene))
        return "Пазл " + std::to_string(key->pack) + "-" + std::to_string(key->ordinal) + ", " +
               gridText(puzzle::gridOf(key->family));
    if (const auto entry = showcaseEntry(scene))
        return "Витрина, пазл " + std::to_string(entry->cardNumber) + ", " + gridText(gridOf(entry->kind));
    return {};
}

}  // namespace zenvi::scenes
