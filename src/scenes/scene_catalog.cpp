// The registry of the game's scenes.
#include "scenes/scene_catalog.h"

#include <string>

#include "scenes/board_check_scene.h"
#include "scenes/engine_check_scene.h"
#include "scenes/game_assets.h"
#include "scenes/rotate_puzzle_scene.h"
#include "scenes/swap_puzzle_scene.h"

namespace zenvi::scenes {

void registerScenes(platform::SceneRegistry& registry, GameAssets& assets) {
    registry.add(std::string(kEngineCheckScene), [&assets](platform::Scene& scene) {
        buildEngineCheckScene(scene, assets.style(), assets.sounds().clip(art::SoundId::Coin));
    });
    registry.add(std::string(kBoardCheckScene), [&assets](platform::Scene& scene) { buildBoardCheckScene(scene, assets); });
    registry.addFamily([&assets](std::string_view name) { return rotatePuzzleBuilder(name, assets); });
    registry.addFamily([&assets](std::string_view name) { return swapPuzzleBuilder(name, assets); });
}

}  // namespace zenvi::scenes
