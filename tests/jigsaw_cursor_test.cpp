// The jigsaw's keys: the step through the pieces still to lay, the arrows' nudge and the bindings.
#include "puzzle/jigsaw_cursor.h"

#include <gtest/gtest.h>

#include <optional>
#include <vector>

namespace zenvi::testing {
namespace {

using platform::KeyName;
using platform::KeyPress;
using platform::Vec3;
using puzzle::JigsawKey;
using puzzle::JigsawPieceState;

// The distance from home below which a piece counts as home in these tests. The three sample
// pieces are chosen around it: 5.0 is far off, 0.1 and 0.4 lie within.
constexpr float kTarget = 0.5f;

JigsawPieceState away() {
    return {{5.0f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, true};
}
// Near enough to home but not upright, so it still has to be laid. The fields are position, home
// and whether the piece is upright.
JigsawPieceState homeTurned() {
    return {{0.1f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, false};
}
JigsawPieceState done() {
    return {{0.4f, 0.0f, 0.0f}, {0.0f, 0.0f, 0.0f}, true};
}

TEST(JigsawCursor, APieceIsDoneOnlyHomeAndUpright) {
    EXPECT_FALSE(puzzle::pieceDone(away(), kTarget));
    EXPECT_FALSE(puzzle::pieceDone(homeTurned(), kTarget));
    EXPECT_TRUE(puzzle::pieceDone(done(), kTarget));
    EXPECT_FALSE(puzzle::pieceDone({{0.5f, 0.0f, 0.0f}, {}, true}, kTarget))
        << "the win test's distance is strict";
}

struct StepCase {
    const char* name;
    // An empty value means that no piece is chosen yet. The search then begins at the first piece,
    // or at the last when going backwards.
    std::optional<std::size_t> from;
    bool backwards;
    std::optional<std::size_t> expected;
};

TEST(JigsawCursor, TheStepSkipsDonePiecesAndWrapsRound) {
    // Only pieces 1 and 3 are still to lay. Forward from 3 the search passes 4, wraps to 0 and
    // stops at 1; backwards from 1 it passes 0 and 4 and stops at 3. The starting piece may itself
    // be done, as with 4.
    const std::vector<JigsawPieceState> pieces = {done(), away(), done(), homeTurned(), done()};
    const std::vector<StepCase> cases = {
        {"from none, the first to lay", std::nullopt, false, 1},
        {"from none backwards, the last to lay", std::nullopt, true, 3},
        {"forward over a done piece", 1, false, 3},
        {"forward past the end wraps", 3, false, 1},
        {"backwards past the start wraps", 1, true, 3},
        {"from a done piece", 4, false, 1},
    };
    for (const StepCase& c : cases)
        EXPECT_EQ(puzzle::nextPieceToPlace(pieces, c.from, kTarget, c.backwards), c.expected) << c.name;
}

TEST(JigsawCursor, TheOnlyPieceLeftIsItsOwnNextAndNoneWhenAllAreDone) {
    const std::vector<JigsawPieceState> one = {done(), away(), done()};
    // The round goes 2, 0 and back to 1, so the starting piece is looked at last, after the
    // others. With all pieces done, or with none in the list, the search has to end after one
    // round and return no piece.
    EXPECT_EQ(puzzle::nextPieceToPlace(one, 1, kTarget, false), 1u);
    const std::vector<JigsawPieceState> all = {done(), done()};
    EXPECT_EQ(puzzle::nextPieceToPlace(all, std::nullopt, kTarget, false), std::nullopt);
    EXPECT_EQ(puzzle::nextPieceToPlace({}, std::nullopt, kTarget, false), std::nullopt);
}

TEST(JigsawCursor, AnArrowMovesATenthOfAPieceAndKeepsTheDepth) {
    const Vec3 at{1.0f, 2.0f, 0.07f};
    const float side = 2.0f;
    // A tenth of the side of 2.0 is 0.2, so x goes from 1.0 to 0.8. The depth 0.07 must come
    // through unchanged, and a key that is not an arrow returns the position as it was.
    EXPECT_EQ(puzzle::nudged(at, JigsawKey::Left, side), (Vec3{0.8f, 2.0f, 0.07f}));
    EXPECT_EQ(puzzle::nudged(at, JigsawKey::Right, side), (Vec3{1.2f, 2.0f, 0.07f}));
    EXPECT_EQ(puzzle::nudged(at, JigsawKey::Up, side), (Vec3{1.0f, 2.2f, 0.07f}));
    EXPECT_EQ(puzzle::nudged(at, JigsawKey::Down, side), (Vec3{1.0f, 1.8f, 0.07f}));
    EXPECT_EQ(puzzle::nudged(at, JigsawKey::Turn, side), at);
}

TEST(JigsawCursor, KeysAndPadButtonsMeanTheSameDeeds) {
    // The second field marks a repeat from a key held down. Right still nudges on a repeat, so a
    // held arrow keeps moving the piece, while Tab and Space give nothing, so holding them does
    // not race through the pieces or spin one. The third field turns Tab from Next into Previous.
    const std::vector<std::pair<KeyPress, std::optional<JigsawKey>>> cases = {
        {{KeyName::Tab}, JigsawKey::Next},
        {{KeyName::Tab, false, true}, JigsawKey::Previous},
        {{KeyName::RightShoulder}, JigsawKey::Next},
        {{KeyName::LeftShoulder}, JigsawKey::Previous},
        {{KeyName::Left}, JigsawKey::Left},
        {{KeyName::DpadUp}, JigsawKey::Up},
        {{KeyName::Space}, JigsawKey::Turn},
        {{KeyName::ButtonA}, JigsawKey::Turn},
        {{KeyName::Enter}, JigsawKey::Drop},
        {{KeyName::ButtonX}, JigsawKey::Drop},
        {{KeyName::Right, true}, JigsawKey::Right},
        {{KeyName::Tab, true}, std::nullopt},
        {{KeyName::Space, true}, std::nullopt},
        {{KeyName::Escape}, std::nullopt},
        {{KeyName::H}, std::nullopt},
    };
    for (const auto& [press, expected] : cases)
        EXPECT_EQ(puzzle::jigsawKeyOf(press), expected)
            << platform::keyWord(press.key) << " repeat " << press.repeat;
}

}  // namespace
}  // namespace zenvi::testing
