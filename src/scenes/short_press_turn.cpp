/*
 * A press sets the flag, and the release turns the tile only if it still stands, clearing it for
 * the next press.
 */
#include "scenes/short_press_turn.h"

namespace zenvi::scenes {

void ShortPressTurn::onPointerDown(const platform::PointerEvent& /*event*/) { pressIsShort_ = true; }

void ShortPressTurn::onPointerUp(const platform::PointerEvent& /*event*/) {
    if (!pressIsShort_) return;
    pressIsShort_ = false;
    if (puzzle::LongPressDrag* const klick = tile.get()) klick->RotationPuzzle();
}

}  // namespace zenvi::scenes
