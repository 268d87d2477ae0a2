// The puzzle start counter: read when created, one more stored when started.
#include "menu/puzzle_start_counter.h"

#include "core/saved_keys.h"
#include "platform/engine.h"

namespace zenvi::menu {

void PuzzleStartCounter::onCreate() { puzzlesStarted = engine().store().getInt(core::keys::kRatePuzzle, 0); }

void PuzzleStartCounter::onStart() { engine().store().setInt(core::keys::kRatePuzzle, puzzlesStarted + 1); }

}  // namespace zenvi::menu
