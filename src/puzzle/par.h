// Par: the exact fewest moves that finish a puzzle from the state it is handed over in, and the stars a
// finish earns against it.
#pragma once

#include <cstdint>
#include <span>

#include "platform/math.h"

namespace zenvi::puzzle {

// The quarter turns a tile still needs to stand upright: 0 to 3, the same exact test the win uses. A tile that
// no whole number of turns would stand upright (it cannot happen with the game's tiles) is read by its angle.
std::int32_t turnsToUpright(platform::Quat orientation);

// Each of the pure counts below takes, per tile or piece, the quarter turns it still needs (0 to 3).
//
// Why they are exact. A move changes one thing only: a turn adds a quarter turn to one tile and moves nothing;
// a swap exchanges the places of two tiles and turns nothing; a jigsaw placement moves one piece and turns it
// not. So the turns and the places can be counted apart, and the fewest moves is the sum of the two least
// counts, each reached without disturbing the other.
// - Turns: a tile needing t quarter turns needs at least t taps on it (each adds exactly one and turns no
//   other tile), and t taps finish it: the sum of the t's is both a bound and a way.
// - Swaps: the tiles' places form a permutation of the slots. A swap of two tiles in one cycle splits it in
//   two; in two cycles it joins them; so one swap changes the number of cycles by exactly one. Sorted means
//   n cycles (every tile its own), so from c cycles at least n − c swaps are needed, and swapping a tile into
//   its home slot each time gains a cycle each time, which reaches it.
// - Jigsaw: a piece away from home needs at least one placement (only a carry moves a piece; a tap leaves it
//   where it lay), and one carry straight home is enough.

// A rotate grid: the sum of the turns.
std::int32_t rotatePar(std::span<const std::int32_t> turnsNeeded);

// The fewest swaps that sort the tiles: slotOfTile[i] is the slot (0-based) tile i lies in, a permutation.
// Anything that is not one (a repeated or out-of-range slot) gives -1.
std::int32_t fewestSwaps(std::span<const std::int32_t> slotOfTile);

// A swap grid: the fewest swaps plus the turns; -1 when the slots are not a permutation or the sizes differ.
std::int32_t swapPar(std::span<const std::int32_t> slotOfTile, std::span<const std::int32_t> turnsNeeded);

// The jigsaw: the pieces away from home plus the turns.
std::int32_t jigsawPar(std::int32_t piecesAway, std::span<const std::int32_t> turnsNeeded);

// Three stars for par exactly, two for at most half as many again, one otherwise. A par of 0 with no moves
// is three stars; moves below par cannot happen and count as par.
std::int32_t starsFor(std::int32_t moves, std::int32_t par);

}  // namespace zenvi::puzzle
