/*
 * Trades positions between tiles in pairs, so however many steps run, the same set of places stays
 * occupied.
 */
#include "puzzle/shuffle_step.h"

#include <utility>

namespace zenvi::puzzle {
namespace {

void swapPositions(platform::SceneObject& a, platform::SceneObject& b) {
    const platform::Vec3 first = a.transform().position();
    a.transform().setPosition(b.transform().position());
    b.transform().setPosition(first);
}

}  // namespace

void shuffleStep(std::span<const platform::Ref<platform::SceneObject>> tiles, std::size_t picked) {
    if (tiles.size() < 4 || picked >= tiles.size()) return;
    platform::SceneObject* const one = tiles[1].get();
    platform::SceneObject* const three = tiles[3].get();
    // All three tiles are resolved before anything moves, so a missing one cannot leave a step
    // half done.
    platform::SceneObject* const chosen = tiles[picked].get();
    if (one == nullptr || three == nullptr || chosen == nullptr) return;
    // With pick 0 and tiles 0, 1 and 3 at A, B and D, the first swap gives D, B, A and the second
    // B, D, A.
    swapPositions(*chosen, *three);
    swapPositions(*one, *chosen);
}

}  // namespace zenvi::puzzle
