// The registry of the game's scenes.
#include "scenes/scene_catalog.h"

#include <functional>
#include <optional>
#include <string>
#include <utility>

#include "scenes/board_check_scene.h"
#include "scenes/engine_check_scene.h"
#include "scenes/every_scene.h"
#include "core/scene_names.h"
#include "scenes/game_assets.h"
#include "scenes/jigsaw_scene.h"
#include "scenes/level_scene.h"
#include "scenes/menu_scene.h"
#include "scenes/opening_scenes.h"
#include "scenes/own_crop_scene.h"
#include "scenes/own_pictures_scene.h"
#include "scenes/own_puzzle_scene.h"
#include "scenes/own_scene_names.h"
#include "scenes/showcase_menu_scene.h"
#include "scenes/showcase_scene.h"
#include "scenes/statistics_scene.h"
#include "scenes/rotate_puzzle_scene.h"
#include "scenes/swap_puzzle_scene.h"

namespace zenvi::scenes {

// Parses the name once and keeps the key by value, so the returned builder does not need `name` to
// live on. A hard family takes the swap builder, another the rotate one, and the null own play
// leaves the board to the key alone. A name that is no key gives an empty builder, which `noted`
// passes on as empty.
platform::SceneRegistry::Builder puzzleSceneBuilder(std::string_view name, GameAssets& assets) {
    const std::optional<puzzle::PuzzleKey> key = puzzle::PuzzleKey::parse(name);
    if (!key) return {};
    const auto build = puzzle::isHard(key->family) ? buildSwapPuzzleScene : buildRotatePuzzleScene;
    return [&assets, found = *key, build](platform::Scene& scene) { build(scene, assets, found, nullptr); };
}

namespace {

// Every builder runs through the assets, which note what each kind of scene asks for.
platform::SceneRegistry::Builder noted(GameAssets& assets, std::string name, platform::SceneRegistry::Builder build) {
    // An empty builder must stay empty: wrapped in the lambda below it would pass for a real one,
    // though it has nothing to run.
    if (!build) return {};
    return [&assets, name = std::move(name), build = std::move(build)](platform::Scene& scene) {
        assets.building(name, [&] { build(scene); });
    };
}

}  // namespace

void registerScenes(platform::SceneRegistry& registry, GameAssets& assets) {
    // The every-scene wrapper goes outermost, so whatever it does around the scene's own builder
    // runs outside `assets.building` and is not noted under this name.
    const auto add = [&](std::string_view name, platform::SceneRegistry::Builder build) {
        registry.add(std::string(name), withEverySceneParts(noted(assets, std::string(name), std::move(build))));
    };
    // `family` is a plain function pointer, copied into the closure because this lambda's
    // parameter is gone when the registry asks. It is called with the name asked for, so each
    // scene is noted under its full name.
    const auto addFamily = [&](platform::SceneRegistry::Builder (*family)(std::string_view, GameAssets&)) {
        registry.addFamily([&assets, family](std::string_view name) {
            return withEverySceneParts(noted(assets, std::string(name), family(name, assets)));
        });
    };
    add(kEngineCheckScene, [&assets](platform::Scene& scene) {
        // The style and the coin clip are fetched when the scene is built, not while registering,
        // so they count among what this scene asks for.
        buildEngineCheckScene(scene, assets.style(), assets.sounds().clip(art::SoundId::Coin));
    });
    add(kBoardCheckScene, [&assets](platform::Scene& scene) { buildBoardCheckScene(scene, assets); });
    add(kOpeningScene, [&assets](platform::Scene& scene) { buildOpeningScene(scene, assets); });
    add(core::kLogoScene, [&assets](platform::Scene& scene) { buildLogoScene(scene, assets); });
    add(core::kMenuScene, [&assets](platform::Scene& scene) { buildMenuScene(scene, assets); });
    add(kJigsawScene, [&assets](platform::Scene& scene) { buildJigsawScene(scene, assets); });
    add(kShowcaseMenuScene, [&assets](platform::Scene& scene) { buildShowcaseMenuScene(scene, assets); });
    add(kStatisticsScene, [&assets](platform::Scene& scene) { buildStatisticsScene(scene, assets); });
    addFamily(levelSceneBuilder);
    addFamily(puzzleSceneBuilder);
    addFamily(showcaseSceneBuilder);
    add(kOwnPicturesScene, [&assets](platform::Scene& scene) { buildOwnPicturesScene(scene, assets); });
    add(kOwnCropScene, [&assets](platform::Scene& scene) { buildOwnCropScene(scene, assets); });
    addFamily(ownPuzzleSceneBuilder);
}

}  // namespace zenvi::scenes
