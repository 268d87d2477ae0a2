// Wiring the move counter to a scene's tiles, hint and end menu.
#include "scenes/move_counter_wiring.h"

#include <utility>

#include "puzzle/time_puzzle.h"

namespace zenvi::scenes {

puzzle::MoveCounter& addMoveCounter(platform::Scene& scene, MoveCounterRequest request, const MovesParts& shown) {
    auto& counter = scene.createObject(std::string(puzzle::kMoveCounterName)).addComponent<puzzle::MoveCounter>();
    // `request` is this function's own object, so its key and lists are moved out rather than
    // copied.
    counter.savedKey = std::move(request.savedKey);
    counter.tiles = std::move(request.tiles);
    counter.slots = std::move(request.slots);
    // The hint is looked up once, here, so the TimePuzzle must already be on its holder; without a
    // holder `hint` keeps its default.
    if (request.hintHolder != nullptr) counter.hint = request.hintHolder->getComponent<puzzle::TimePuzzle>();
    counter.movesText = shown.line;
    for (platform::SceneObject* const star : shown.starsEarned) counter.starsEarned.emplace_back(star);
    return counter;
}

}  // namespace zenvi::scenes
