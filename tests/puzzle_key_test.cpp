// Puzzle keys and the scene values that come from them: level numbers, unlock ids, records, awards.
#include "puzzle/puzzle_key.h"

#include <gtest/gtest.h>

namespace zenvi::puzzle {
namespace {

// Checks what follows from a puzzle's key text. PuzzleKey::parse either refuses the text or gives
// a key, from which the level number, unlock id and record names are derived; the grid, mode and
// award depend on the family alone.
TEST(PuzzleKey, KeysGiveTheirLevelUnlockIdAndRecordKeys) {
    struct Case {
        std::string_view key;
        int level;
        std::string_view unlock;
    };
    // Levels run on through the families of one difficulty: x2 and x3H start at 1, x3 and x4H
    // follow after 8, x6 and x8H after 14. So 3-1x3 is 8 + 1 = 9 and 3-2x6 is 14 + 2 = 16.
    const Case cases[] = {
        {"3-5x2", 5, "03L5"},   {"3-1x3", 9, "03L9"},     {"3-6x3", 14, "03L14"}, {"3-2x6", 16, "03L16"},
        {"14-1x3H", 1, "14L1H"}, {"14-8x3H", 8, "14L8H"}, {"1-6x4H", 14, "01L14H"}, {"10-1x8H", 15, "10L15H"},
    };
    for (const Case& c : cases) {
        const auto key = PuzzleKey::parse(c.key);
        ASSERT_TRUE(key) << c.key;
        EXPECT_EQ(key->text(), c.key);
        EXPECT_EQ(levelNumber(*key), c.level) << c.key;
        EXPECT_EQ(unlockId(*key), c.unlock) << c.key;
        EXPECT_EQ(recordKey(*key), c.key);
        EXPECT_EQ(recordFlag(*key), std::string(c.key) + "#");
    }
}

TEST(PuzzleKey, AnythingButOneOfTheGamesKeysIsRefused) {
    // Several entries lie just past an accepted key: 3-7x3 after 3-6x3, 15-1x2 after set 14.
    // Others have a leading zero, a trailing space, or an H missing or misplaced.
    for (const std::string_view text : {"", "3-5", "x2", "0-1x2", "15-1x2", "3-9x2", "3-7x3", "3-3x6", "3-0x2",
                                        "03-1x2", "3-1x2H", "3-1x4", "3-1x8", "-1x2", "3--1x2", "3-1x2 ", "EngineCheck"})
        EXPECT_FALSE(PuzzleKey::parse(text)) << '"' << text << '"';
}

TEST(PuzzleKey, FamiliesHaveTheirGridsModesAndAwards) {
    struct Case {
        GridFamily family;
        int columns, rows;
        bool hard, landscape;
        AwardValues award;
    };
    // Both smaller coin values are half of coinsGive, as in 100, 50, 50 for X8H.
    const Case cases[] = {
        {GridFamily::X2, 2, 2, false, false, {10, 5, 5, 20.0f}},
        {GridFamily::X3, 3, 3, false, false, {20, 10, 10, 60.0f}},
        {GridFamily::X6, 6, 3, false, true, {40, 20, 20, 240.0f}},
        {GridFamily::X3H, 3, 3, true, false, {30, 15, 15, 120.0f}},
        {GridFamily::X4H, 4, 4, true, false, {50, 25, 25, 300.0f}},
        {GridFamily::X8H, 8, 4, true, true, {100, 50, 50, 720.0f}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(gridOf(c.family).columns, c.columns);
        EXPECT_EQ(gridOf(c.family).rows, c.rows);
        EXPECT_EQ(isHard(c.family), c.hard);
        EXPECT_EQ(isLandscape(c.family), c.landscape);
        const AwardValues award = awardValuesOf(c.family);
        EXPECT_EQ(award.coinsGive, c.award.coinsGive);
        EXPECT_EQ(award.coinsAlert, c.award.coinsAlert);
        EXPECT_EQ(award.coinsTime, c.award.coinsTime);
        EXPECT_EQ(award.timePuzzle, c.award.timePuzzle);
    }
}

}  // namespace
}  // namespace zenvi::puzzle
