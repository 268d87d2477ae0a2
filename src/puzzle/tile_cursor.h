// The keyboard's place on a puzzle grid and the tile it may hold: pure values stepped by one key at a time.
#pragma once

#include <optional>

#include "platform/input_keys.h"
#include "puzzle/puzzle_key.h"

namespace zenvi::puzzle {

// One cell of the grid, counted from the top left as the tiles are listed.
struct GridCell {
    int column = 0;
    int row = 0;
    friend bool operator==(GridCell, GridCell) = default;
};

// Reading order from the top left, as the controllers list the tiles' homes.
int cellIndex(GridCell cell, GridSize grid);

// What a key asks of the puzzle, whichever key or button it was.
enum class CursorKey { Left, Right, Up, Down, Turn, Take, Back, Hint, Pause };

// What a key or pad button means on a puzzle grid: arrows and the d-pad move, Space and A turn, Enter and X
// take or drop, Escape and B put back (with nothing in hand: leave, as the back button), H and Y hint, P and Start pause. A held key's repeats only move, so a
// held Enter never picks a tile up and drops it again. None for every other key.
std::optional<CursorKey> cursorKeyOf(const platform::KeyPress& press);

// The cursor and, while a tile is in hand, the cell it was lifted from.
struct TileCursor {
    GridCell at;
    std::optional<GridCell> liftedFrom;
    friend bool operator==(const TileCursor&, const TileCursor&) = default;
};

// What the scene must do for the key: the same press a pointer would make at `cell`.
enum class CursorDeed { None, Move, Turn, PickUp, Drop, PutBack, Hint, Pause, Leave };

struct CursorOutcome {
    TileCursor cursor;
    CursorDeed deed = CursorDeed::None;
    GridCell cell;  // where the deed is done
    friend bool operator==(const CursorOutcome&, const CursorOutcome&) = default;
};

// What the puzzle allows at the moment of the key.
struct CursorRules {
    GridSize grid;
    bool canCarry = false;     // a swap puzzle
    bool carryLocked = false;  // the intro's lock on the puzzle canvas: no tile can be lifted
};

// The cursor steps one cell and stops at the grid's edge, so a held arrow never throws it to the far side.
GridCell stepped(GridCell cell, CursorKey key, GridSize grid);

// One key: moves, presses and the carry. A tile in hand is only moved, put down or put back; a turn waits
// until it is down, as a pointer holding a tile cannot tap another either.
CursorOutcome pressKey(const TileCursor& cursor, CursorKey key, const CursorRules& rules);

// The scene could not lift the tile (nothing pickable lay there): the cursor forgets the carry.
TileCursor carryRefused(TileCursor cursor);

}  // namespace zenvi::puzzle
