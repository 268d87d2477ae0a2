// Puzzle keys ("3-5x2"): what a key says about its puzzle, and the scene values that follow from it.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace zenvi::puzzle {

// The grid families, by the ending of their keys: "x2", "x3", "x6" (rotate), "x3H", "x4H", "x8H" (swap).
enum class GridFamily : std::uint8_t { X2, X3, X6, X3H, X4H, X8H };

struct GridSize {
    int columns;
    int rows;
};

// A parsed puzzle key: pack 1..14, the ordinal within its family (1..8, 1..6 or 1..2), the family.
struct PuzzleKey {
    int pack = 1;
    int ordinal = 1;
    GridFamily family = GridFamily::X2;

    // Reads a key; nothing for anything that is not one of the game's 448 keys.
    static std::optional<PuzzleKey> parse(std::string_view text);
    std::string text() const;
    friend bool operator==(PuzzleKey, PuzzleKey) = default;
};

GridSize gridOf(GridFamily family);
// How many puzzles of the family a pack has: 8, 6 or 2.
int puzzlesPerPack(GridFamily family);
// The swap modes, whose levels sit in a pack's hard list.
bool isHard(GridFamily family);
// The big puzzles (6×3 and 8×4) are landscape scenes.
bool isLandscape(GridFamily family);

// The level number in the pack's easy or hard list: k, 8 + k, or 14 + k by family.
int levelNumber(PuzzleKey key);
// The saved flag of the level: the pack in two digits, "L", the level, and "H" for hard levels ("03L5").
std::string unlockId(PuzzleKey key);
// The best time's key is the puzzle key itself; its flag is the key followed by "#".
std::string recordKey(PuzzleKey key);
std::string recordFlag(PuzzleKey key);

// What finishing a puzzle of the family pays, and the time limit of the quick-finish bonus.
struct AwardValues {
    std::int32_t coinsGive;   // paid for every finish
    std::int32_t coinsAlert;  // for a finish without a hint
    std::int32_t coinsTime;   // for a finish within the time limit
    float timePuzzle;         // the time limit, seconds
};
AwardValues awardValuesOf(GridFamily family);

}  // namespace zenvi::puzzle
