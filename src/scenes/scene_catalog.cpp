// The registry of the game's scenes.
#include "scenes/scene_catalog.h"

#include <optional>
#include <string>

#include "scenes/board_check_scene.h"
#include "scenes/engine_check_scene.h"
#include "core/scene_names.h"
#include "scenes/game_assets.h"
#include "scenes/jigsaw_scene.h"
#include "scenes/level_scene.h"
#include "scenes/menu_scene.h"
#include "scenes/opening_scenes.h"
#include "scenes/showcase_menu_scene.h"
#include "scenes/showcase_scene.h"
#include "scenes/rotate_puzzle_scene.h"
#include "scenes/swap_puzzle_scene.h"

namespace zenvi::scenes {

platform::SceneRegistry::Builder puzzleSceneBuilder(std::string_view name, GameAssets& assets) {
    const std::optional<puzzle::PuzzleKey> key = puzzle::PuzzleKey::parse(name);
    if (!key) return {};
    const auto build = puzzle::isHard(key->family) ? buildSwapPuzzleScene : buildRotatePuzzleScene;
    return [&assets, found = *key, build](platform::Scene& scene) { build(scene, assets, found); };
}

void registerScenes(platform::SceneRegistry& registry, GameAssets& assets) {
    registry.add(std::string(kEngineCheckScene), [&assets](platform::Scene& scene) {
        buildEngineCheckScene(scene, assets.style(), assets.sounds().clip(art::SoundId::Coin));
    });
    registry.add(std::string(kBoardCheckScene), [&assets](platform::Scene& scene) { buildBoardCheckScene(scene, assets); });
    registry.add(std::string(kOpeningScene), [&assets](platform::Scene& scene) { buildOpeningScene(scene, assets); });
    registry.add(std::string(core::kLogoScene), [&assets](platform::Scene& scene) { buildLogoScene(scene, assets); });
    registry.add(std::string(core::kMenuScene), [&assets](platform::Scene& scene) { buildMenuScene(scene, assets); });
    registry.add(std::string(kJigsawScene), [&assets](platform::Scene& scene) { buildJigsawScene(scene, assets); });
    registry.add(std::string(kShowcaseMenuScene), [&assets](platform::Scene& scene) { buildShowcaseMenuScene(scene, assets); });
    registry.addFamily([&assets](std::string_view name) { return levelSceneBuilder(name, assets); });
    registry.addFamily([&assets](std::string_view name) { return puzzleSceneBuilder(name, assets); });
    registry.addFamily([&assets](std::string_view name) { return showcaseSceneBuilder(name, assets); });
}

}  // namespace zenvi::scenes
