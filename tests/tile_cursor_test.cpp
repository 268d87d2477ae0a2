// The tile cursor: steps that stop at the grid's edges, and the swap carry's way in and ways out.
#include "puzzle/tile_cursor.h"

#include <gtest/gtest.h>

#include <vector>

namespace zenvi::testing {
namespace {

using puzzle::CursorDeed;
using puzzle::CursorKey;
using puzzle::CursorOutcome;
using puzzle::CursorRules;
using puzzle::GridCell;
using puzzle::GridSize;
using puzzle::TileCursor;

constexpr GridSize k3x3{3, 3};
// Wider than it is high, so a mix-up of columns and rows shows: column 7 exists here, but row 7
// does not.
constexpr GridSize k8x4{8, 4};

struct StepCase {
    GridSize grid;
    // Cells are written as column, then row, with row 0 at the top, so Up lowers the second
    // number.
    GridCell from;
    CursorKey key;
    GridCell expected;
};

// A step that would leave the grid returns the cell it started from, with no wrapping to the other
// side. From {6, 3} on the 8 by 4 grid Right still reaches {7, 3}, and from there it stays. A key
// that is no arrow, such as Turn, moves nothing.
TEST(TileCursor, StepsOneCellAndStopsAtEveryEdge) {
    const std::vector<StepCase> cases = {
        {k3x3, {1, 1}, CursorKey::Left, {0, 1}},   {k3x3, {1, 1}, CursorKey::Right, {2, 1}},
        {k3x3, {1, 1}, CursorKey::Up, {1, 0}},     {k3x3, {1, 1}, CursorKey::Down, {1, 2}},
        {k3x3, {0, 1}, CursorKey::Left, {0, 1}},   {k3x3, {2, 1}, CursorKey::Right, {2, 1}},
        {k3x3, {1, 0}, CursorKey::Up, {1, 0}},     {k3x3, {1, 2}, CursorKey::Down, {1, 2}},
        {k3x3, {0, 0}, CursorKey::Up, {0, 0}},     {k3x3, {2, 2}, CursorKey::Right, {2, 2}},
        {k8x4, {7, 3}, CursorKey::Right, {7, 3}},  {k8x4, {7, 3}, CursorKey::Down, {7, 3}},
        {k8x4, {6, 3}, CursorKey::Right, {7, 3}},  {k8x4, {0, 3}, CursorKey::Up, {0, 2}},
        {{2, 2}, {1, 1}, CursorKey::Turn, {1, 1}},
    };
    for (const StepCase& c : cases) {
        const GridCell to = puzzle::stepped(c.from, c.key, c.grid);
        EXPECT_EQ(to, c.expected) << c.from.column << "," << c.from.row << " key " << static_cast<int>(c.key);
    }
}

// The deed is None rather than Move, so a caller can tell a blocked arrow from a real step without
// comparing cells.
TEST(TileCursor, AnArrowAgainstTheEdgeAsksForNothing) {
    const CursorOutcome out = puzzle::pressKey({{0, 0}, std::nullopt}, CursorKey::Left, {k3x3});
    EXPECT_EQ(out.deed, CursorDeed::None);
    EXPECT_EQ(out.cursor.at, (GridCell{0, 0}));
}

// The index is row x columns + column: {0, 1} on the 3 by 3 grid is 1 x 3 + 0 = 3, and {7, 3} on
// the 8 by 4 grid is 3 x 8 + 7 = 31, the last cell.
TEST(TileCursor, CellsCountInReadingOrderFromTheTopLeft) {
    EXPECT_EQ(puzzle::cellIndex({0, 0}, k3x3), 0);
    EXPECT_EQ(puzzle::cellIndex({2, 0}, k3x3), 2);
    EXPECT_EQ(puzzle::cellIndex({0, 1}, k3x3), 3);
    EXPECT_EQ(puzzle::cellIndex({7, 3}, k8x4), 31);
}

struct KeyCase {
    const char* name;
    TileCursor cursor;
    CursorKey key;
    CursorRules rules;
    // The cursor after the key, the deed asked for, and the cell the deed is about, which need not
    // be the cursor's own.
    CursorOutcome expected;
};

// The first flag allows carrying tiles and the second locks the carry for the time being, so a
// pick-up needs the first set and the second clear.
constexpr CursorRules kRotate{k3x3, false, false};
constexpr CursorRules kSwap{k3x3, true, false};
constexpr CursorRules kSwapLocked{k3x3, true, true};

TEST(TileCursor, EachKeyAsksForItsDeed) {
    const TileCursor free{{1, 2}, std::nullopt};
    // The cursor is at {2, 0} with a tile taken from {1, 2}. The two cells differ so that the
    // cases show which one a deed refers to.
    const TileCursor holding{{2, 0}, GridCell{1, 2}};
    // The same key means different things with and without a tile in hand. Take picks up or drops,
    // and Back leaves the puzzle or returns the tile. While carrying, Turn and Hint do nothing but
    // Pause still works and keeps the tile. A move changes the cursor and keeps the cell the tile
    // came from. PutBack names that cell, {1, 2}, while the cursor itself stays at {2, 0}.
    const std::vector<KeyCase> cases = {
        {"turn on a rotate grid", free, CursorKey::Turn, kRotate, {free, CursorDeed::Turn, {1, 2}}},
        {"hint", free, CursorKey::Hint, kRotate, {free, CursorDeed::Hint, {1, 2}}},
        {"pause", free, CursorKey::Pause, kRotate, {free, CursorDeed::Pause, {1, 2}}},
        {"no carry on a rotate grid", free, CursorKey::Take, kRotate, {free, CursorDeed::None, {1, 2}}},
        {"back with nothing in hand leaves", free, CursorKey::Back, kSwap, {free, CursorDeed::Leave, {1, 2}}},
        {"pick up", free, CursorKey::Take, kSwap, {{{1, 2}, GridCell{1, 2}}, CursorDeed::PickUp, {1, 2}}},
        {"refused under the intro's lock",
         free,
         CursorKey::Take,
         kSwapLocked,
         {free, CursorDeed::None, {1, 2}}},
        {"turn on a swap grid", free, CursorKey::Turn, kSwap, {free, CursorDeed::Turn, {1, 2}}},
        {"move the tile in hand",
         holding,
         CursorKey::Left,
         kSwap,
         {{{1, 0}, GridCell{1, 2}}, CursorDeed::Move, {1, 0}}},
        {"drop where the cursor is",
         holding,
         CursorKey::Take,
         kSwap,
         {{{2, 0}, std::nullopt}, CursorDeed::Drop, {2, 0}}},
        {"put back where it came from",
         holding,
         CursorKey::Back,
         kSwap,
         {{{2, 0}, std::nullopt}, CursorDeed::PutBack, {1, 2}}},
        {"no turn with a tile in hand", holding, CursorKey::Turn, kSwap, {holding, CursorDeed::None, {2, 0}}},
        {"no hint with a tile in hand", holding, CursorKey::Hint, kSwap, {holding, CursorDeed::None, {2, 0}}},
        {"pause keeps the tile in hand",
         holding,
         CursorKey::Pause,
         kSwap,
         {holding, CursorDeed::Pause, {2, 0}}},
    };
    for (const KeyCase& c : cases)
        EXPECT_EQ(puzzle::pressKey(c.cursor, c.key, c.rules), c.expected) << c.name;
}

TEST(TileCursor, APickUpThenMovesThenDropEndsWithNothingInHand) {
    TileCursor cursor{{0, 0}, std::nullopt};
    std::vector<CursorDeed> deeds;
    // From {0, 0} two steps right reach {2, 0}. The third meets the edge and gives None without
    // losing the tile, Down leads to {2, 1}, and the second Take drops it there.
    for (CursorKey key : {CursorKey::Take, CursorKey::Right, CursorKey::Right, CursorKey::Right,
                          CursorKey::Down, CursorKey::Take}) {
        const CursorOutcome out = puzzle::pressKey(cursor, key, kSwap);
        deeds.push_back(out.deed);
        // pressKey keeps no state of its own; the outcome's cursor has to be passed into the next
        // call, or the tile in hand is forgotten.
        cursor = out.cursor;
    }
    EXPECT_EQ(deeds, (std::vector<CursorDeed>{CursorDeed::PickUp, CursorDeed::Move, CursorDeed::Move,
                                              CursorDeed::None, CursorDeed::Move, CursorDeed::Drop}));
    EXPECT_EQ(cursor, (TileCursor{{2, 1}, std::nullopt}));
}

// pressKey answers a pick-up as if it had worked, with the tile already in hand. If the carry
// cannot start, the caller must pass that cursor through carryRefused, which empties the hand and
// leaves the position alone.
TEST(TileCursor, ARefusedCarryLeavesTheCursorWhereItIs) {
    const CursorOutcome out = puzzle::pressKey({{1, 1}, std::nullopt}, CursorKey::Take, kSwap);
    EXPECT_EQ(puzzle::carryRefused(out.cursor), (TileCursor{{1, 1}, std::nullopt}));
    // After a refusal the next Enter tries again rather than dropping.
    EXPECT_EQ(puzzle::pressKey(puzzle::carryRefused(out.cursor), CursorKey::Take, kSwap).deed,
              CursorDeed::PickUp);
}

}  // namespace
}  // namespace zenvi::testing

namespace zenvi::testing {
namespace {

using platform::KeyName;
using platform::KeyPress;

struct BindingCase {
    // A key name and a flag that marks the press as a repeat from a held key; when left out, it is
    // a fresh press.
    KeyPress press;
    std::optional<CursorKey> expected;
};

// Each deed has one keyboard key and one pad button, and other keys give no value. Repeats count
// only for the arrows, so holding one keeps the cursor moving. A held Enter is ignored after its
// first press; otherwise it would pick up and drop the tile by turns.
TEST(TileCursor, KeysAndPadButtonsMeanTheSameDeeds) {
    const std::vector<BindingCase> cases = {
        {{KeyName::Left}, CursorKey::Left},       {{KeyName::DpadLeft}, CursorKey::Left},
        {{KeyName::Right}, CursorKey::Right},     {{KeyName::DpadRight}, CursorKey::Right},
        {{KeyName::Up}, CursorKey::Up},           {{KeyName::DpadUp}, CursorKey::Up},
        {{KeyName::Down}, CursorKey::Down},       {{KeyName::DpadDown}, CursorKey::Down},
        {{KeyName::Space}, CursorKey::Turn},      {{KeyName::ButtonA}, CursorKey::Turn},
        {{KeyName::Enter}, CursorKey::Take},      {{KeyName::ButtonX}, CursorKey::Take},
        {{KeyName::Escape}, CursorKey::Back},     {{KeyName::ButtonB}, CursorKey::Back},
        {{KeyName::H}, CursorKey::Hint},          {{KeyName::ButtonY}, CursorKey::Hint},
        {{KeyName::P}, CursorKey::Pause},         {{KeyName::ButtonStart}, CursorKey::Pause},
        {{KeyName::Tab}, std::nullopt},           {{KeyName::LeftShoulder}, std::nullopt},
        {{KeyName::Left, true}, CursorKey::Left}, {{KeyName::DpadDown, true}, CursorKey::Down},
        {{KeyName::Enter, true}, std::nullopt},   {{KeyName::Space, true}, std::nullopt},
        {{KeyName::ButtonX, true}, std::nullopt},
    };
    for (const BindingCase& c : cases)
        EXPECT_EQ(puzzle::cursorKeyOf(c.press), c.expected)
            << platform::keyWord(c.press.key) << " repeat " << c.press.repeat;
}

}  // namespace
}  // namespace zenvi::testing
