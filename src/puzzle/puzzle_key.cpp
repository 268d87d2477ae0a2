// Parsing puzzle keys and the values the puzzle scenes take from them.
#include "puzzle/puzzle_key.h"

#include <array>
#include <charconv>

namespace zenvi::puzzle {

namespace {

struct FamilyFacts {
    GridFamily family;
    std::string_view ending;
    GridSize grid;
    int perPack;
    int firstLevel;  // the level number of ordinal 1, minus 1
    AwardValues award;
};

// Rows stand in the order of GridFamily, because factsOf uses the enum value as the index; a row
// out of place would give a family another's values. In both the easy and the hard rows,
// firstLevel is the sum of the perPack counts before it (0, 8, 8 + 6 = 14), so a pack's levels run
// 1 to 16 without gaps.
constexpr std::array<FamilyFacts, 6> kFamilies{{
    {GridFamily::X2, "2", {2, 2}, 8, 0, {10, 5, 5, 20.0f}},
    {GridFamily::X3, "3", {3, 3}, 6, 8, {20, 10, 10, 60.0f}},
    {GridFamily::X6, "6", {6, 3}, 2, 14, {40, 20, 20, 240.0f}},
    {GridFamily::X3H, "3H", {3, 3}, 8, 0, {30, 15, 15, 120.0f}},
    {GridFamily::X4H, "4H", {4, 4}, 6, 8, {50, 25, 25, 300.0f}},
    {GridFamily::X8H, "8H", {8, 4}, 2, 14, {100, 50, 50, 720.0f}},
}};

const FamilyFacts& factsOf(GridFamily family) { return kFamilies[static_cast<std::size_t>(family)]; }

// A whole number with no sign, no leading zero and nothing after it.
std::optional<int> plainNumber(std::string_view text) {
    // Two characters at most keeps the value within 1 to 99, so the conversion cannot overflow.
    if (text.empty() || text.size() > 2 || text[0] < '1' || text[0] > '9') return std::nullopt;
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    // from_chars stops quietly at the first non-digit: "1a" reads as 1 with the end one short,
    // which this check rejects.
    if (error != std::errc{} || end != text.data() + text.size()) return std::nullopt;
    return value;
}

}  // namespace

std::optional<PuzzleKey> PuzzleKey::parse(std::string_view text) {
    const std::size_t dash = text.find('-');
    const std::size_t times = text.find('x');
    // An x before the dash would make the ordinal's length below wrap around, as the positions are
    // unsigned.
    if (dash == std::string_view::npos || times == std::string_view::npos || times < dash) return std::nullopt;
    const auto pack = plainNumber(text.substr(0, dash));
    const auto ordinal = plainNumber(text.substr(dash + 1, times - dash - 1));
    const std::string_view ending = text.substr(times + 1);
    if (!pack || !ordinal || *pack < 1 || *pack > 14) return std::nullopt;
    // The whole ending must match, so "3" never takes "3H". The ordinal's limit depends on the
    // family: "1-7x2" is a key, "1-7x3" is not.
    for (const FamilyFacts& facts : kFamilies)
        if (facts.ending == ending && *ordinal <= facts.perPack) return PuzzleKey{*pack, *ordinal, facts.family};
    return std::nullopt;
}

std::string PuzzleKey::text() const {
    return std::to_string(pack) + "-" + std::to_string(ordinal) + "x" + std::string(factsOf(family).ending);
}

GridSize gridOf(GridFamily family) { return factsOf(family).grid; }
int puzzlesPerPack(GridFamily family) { return factsOf(family).perPack; }
// Listed by hand, not read from kFamilies, so a new family must be added here too.
bool isHard(GridFamily family) { return family == GridFamily::X3H || family == GridFamily::X4H || family == GridFamily::X8H; }
bool isLandscape(GridFamily family) { return family == GridFamily::X6 || family == GridFamily::X8H; }

int levelNumber(PuzzleKey key) { return factsOf(key.family).firstLevel + key.ordinal; }

// For example, 3-1x4H gives level 8 + 1 and so "03L9H"; the H keeps it apart from 3-1x3, which is
// "03L9".
std::string unlockId(PuzzleKey key) {
    const std::string pack = (key.pack < 10 ? "0" : "") + std::to_string(key.pack);
    return pack + "L" + std::to_string(levelNumber(key)) + (isHard(key.family) ? "H" : "");
}

std::string recordKey(PuzzleKey key) { return key.text(); }
std::string recordFlag(PuzzleKey key) { return key.text() + "#"; }

AwardValues awardValuesOf(GridFamily family) { return factsOf(family).award; }

}  // namespace zenvi::puzzle
