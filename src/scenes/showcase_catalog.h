// The twelve showcase puzzles: their scene names (which the picker loads), their kind of grid and play, and
// their best-time keys, kept apart from every progression key.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "platform/text_catalog.h"
#include "puzzle/puzzle_key.h"

namespace zenvi::scenes {

// 3×3 and 4×4 grids that only turn (the 4×4 one with its own sounds), and 3×3 and 4×4 that also swap.
enum class ShowcaseKind { Turn3x3, Turn4x4, Turn4x4Sounds, Swap3x3, Swap4x4 };

struct ShowcaseEntry {
    std::string_view scene;
    ShowcaseKind kind;
    int cardNumber;  // 1 to 12, the picker's number
};

inline constexpr std::array<ShowcaseEntry, 12> kShowcases{{
    {"1GameEasy", ShowcaseKind::Turn3x3, 1},     {"2GameEasy", ShowcaseKind::Turn3x3, 2},
    {"3GameEasy", ShowcaseKind::Turn3x3, 3},     {"4GameEasy4x4", ShowcaseKind::Turn4x4, 4},
    {"5GameEasy4x4", ShowcaseKind::Turn4x4, 5},  {"6GameEasy4x4", ShowcaseKind::Turn4x4Sounds, 6},
    {"1GameHard", ShowcaseKind::Swap3x3, 7},     {"2GameHard", ShowcaseKind::Swap3x3, 8},
    {"3GameHard", ShowcaseKind::Swap3x3, 9},     {"4GameHard4x4", ShowcaseKind::Swap4x4, 10},
    {"5GameHard4x4", ShowcaseKind::Swap4x4, 11}, {"6GameHard4x4", ShowcaseKind::Swap4x4, 12},
}};

// The showcase menu, where the picker is.
inline constexpr std::string_view kShowcaseMenuScene = "Showcase";

std::optional<ShowcaseEntry> showcaseEntry(std::string_view scene);
puzzle::GridSize gridOf(ShowcaseKind kind);
bool swaps(ShowcaseKind kind);
// The card's title in the picker: "Лёгкая 3", "Сложная 2", numbered within its kind.
std::string showcaseCardTitle(const platform::TextCatalog& texts, const ShowcaseEntry& entry);

// Whether the kind's controller keeps a best time: the 4×4 one with its own sounds keeps none, so neither its
// end menu nor its card has one to show.
constexpr bool keepsBestTime(ShowcaseKind kind) { return kind != ShowcaseKind::Turn4x4Sounds; }

// The best time's key ("S1GameEasy") and its flag's key ("S1GameEasy#").
std::string showcaseRecordKey(std::string_view scene);
std::string showcaseRecordFlag(std::string_view scene);

}  // namespace zenvi::scenes
