// The tile cursor's steps: edges hold the cursor, and the carry has one way in and two ways out.
#include "puzzle/tile_cursor.h"

#include <algorithm>

namespace zenvi::puzzle {
namespace {

bool isArrow(CursorKey key) {
    return key == CursorKey::Left || key == CursorKey::Right || key == CursorKey::Up ||
           key == CursorKey::Down;
}

// The answer for a key that does nothing here: the cursor comes back unchanged, a carried tile
// included, with the deed None.
CursorOutcome same(const TileCursor& cursor) {
    return {cursor, CursorDeed::None, cursor.at};
}

// Needs a tile in hand: pressKey calls it only when liftedFrom is set, and PutBack reads that
// value unchecked.
CursorOutcome whileCarrying(const TileCursor& cursor, CursorKey key) {
    switch (key) {
        case CursorKey::Take:
            return {{cursor.at, std::nullopt}, CursorDeed::Drop, cursor.at};
        case CursorKey::Back:
            // Only the reported cell goes back to the origin; the cursor stays where it was
            // carried. A tile lifted at column 0, row 0 and carried to column 2, row 1 is put back
            // at (0, 0), while Take would drop it at (2, 1).
            return {{cursor.at, std::nullopt}, CursorDeed::PutBack, *cursor.liftedFrom};
        case CursorKey::Pause:
            return {cursor, CursorDeed::Pause, cursor.at};
        default:
            return same(cursor);
    }
}

CursorOutcome whileFree(const TileCursor& cursor, CursorKey key, const CursorRules& rules) {
    switch (key) {
        case CursorKey::Turn:
            return {cursor, CursorDeed::Turn, cursor.at};
        case CursorKey::Hint:
            return {cursor, CursorDeed::Hint, cursor.at};
        case CursorKey::Pause:
            return {cursor, CursorDeed::Pause, cursor.at};
        case CursorKey::Back:
            return {cursor, CursorDeed::Leave, cursor.at};  // nothing in hand: back, as the screen's button
        case CursorKey::Take:
            if (!rules.canCarry || rules.carryLocked) return same(cursor);
            // Both cells start equal; later moves change only the first, so the second keeps the
            // origin for PutBack. The scene may still refuse the lift, and carryRefused then
            // undoes this state.
            return {{cursor.at, cursor.at}, CursorDeed::PickUp, cursor.at};
        default:
            return same(cursor);
    }
}

}  // namespace

std::optional<CursorKey> cursorKeyOf(const platform::KeyPress& press) {
    using platform::KeyName;
    std::optional<CursorKey> key;
    switch (press.key) {
        case KeyName::Left:
        case KeyName::DpadLeft:
            key = CursorKey::Left;
            break;
        case KeyName::Right:
        case KeyName::DpadRight:
            key = CursorKey::Right;
            break;
        case KeyName::Up:
        case KeyName::DpadUp:
            key = CursorKey::Up;
            break;
        case KeyName::Down:
        case KeyName::DpadDown:
            key = CursorKey::Down;
            break;
        case KeyName::Space:
        case KeyName::ButtonA:
            key = CursorKey::Turn;
            break;
        case KeyName::Enter:
        case KeyName::ButtonX:
            key = CursorKey::Take;
            break;
        case KeyName::Escape:
        case KeyName::ButtonB:
            key = CursorKey::Back;
            break;
        case KeyName::H:
        case KeyName::ButtonY:
            key = CursorKey::Hint;
            break;
        case KeyName::P:
        case KeyName::ButtonStart:
            key = CursorKey::Pause;
            break;
        default:
            return std::nullopt;
    }
    // The default case has already returned, so key holds a value here.
    if (press.repeat && !isArrow(*key)) return std::nullopt;
    return key;
}

// With 3 columns, column 2 of row 1 gives 1 * 3 + 2 = 5. There is no range check, so the cell must
// lie on the grid.
int cellIndex(GridCell cell, GridSize grid) {
    return cell.row * grid.columns + cell.column;
}

GridCell stepped(GridCell cell, CursorKey key, GridSize grid) {
    switch (key) {
        case CursorKey::Left:
            cell.column -= 1;
            break;
        case CursorKey::Right:
            cell.column += 1;
            break;
        case CursorKey::Up:
            cell.row -= 1;
            break;
        case CursorKey::Down:
            cell.row += 1;
            break;
        default:
            break;
    }
    // Both dimensions must be at least 1, or the upper bound falls below 0 and std::clamp is
    // undefined. With 4 columns, Right from column 3 gives 4, which is clamped back to 3.
    return {std::clamp(cell.column, 0, grid.columns - 1), std::clamp(cell.row, 0, grid.rows - 1)};
}

CursorOutcome pressKey(const TileCursor& cursor, CursorKey key, const CursorRules& rules) {
    // Arrows are handled before the carry is looked at, so they move the cursor alike with a tile
    // in hand or without.
    if (isArrow(key)) {
        // Copying the whole cursor keeps liftedFrom, so a carry survives the move.
        TileCursor next = cursor;
        next.at = stepped(cursor.at, key, rules.grid);
        // A step into the edge is reported as None, not as a Move to the same cell.
        if (next.at == cursor.at) return same(cursor);
        return {next, CursorDeed::Move, next.at};
    }
    return cursor.liftedFrom ? whileCarrying(cursor, key) : whileFree(cursor, key, rules);
}

TileCursor carryRefused(TileCursor cursor) {
    cursor.liftedFrom.reset();
    return cursor;
}

}  // namespace zenvi::puzzle
