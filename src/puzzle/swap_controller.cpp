// The slot half of the swap controllers' win test, and the fields they add.
#include "puzzle/swap_controller.h"

#include "puzzle/long_press_drag.h"

namespace zenvi::puzzle {

// Slot numbers run from 1: the tile at index i is home in slot i + 1. A tile without its LongKlick, or
// missing from the list, never counts as home.
bool SwapProgressController::tileAtHome(std::size_t index) const {
    if (index >= pick.size()) return false;
    const platform::SceneObject* const tile = pick[index].get();
    if (tile == nullptr) return false;
    const LongKlick* const slot = tile->getComponent<LongKlick>();
    return slot != nullptr && slot->number >= 1 &&
           countsHome(winTolerance.get(), index, static_cast<std::size_t>(slot->number - 1));
}

void SwapProgressController::visitTileFields(platform::FieldVisitor& v) { platform::visitList(v, "pick", pick); }

void SwapProgressController::visitGridField(platform::FieldVisitor& v) { v.field("Puzzle", Puzzle); }

void SwapProgressController::hideGrid() {
    if (platform::SceneObject* const grid = Puzzle.get()) grid->setActive(false);
}

}  // namespace zenvi::puzzle
