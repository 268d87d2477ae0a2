// Reads puzzle keys and scene names into picture recipes.
#include "art/picture_names.h"

#include <array>
#include <optional>

#include "art/paint_random.h"

namespace zenvi::art {
namespace {

// The grid families of a pack: the key suffix, how many puzzles it has, and where its puzzles sit
// among the pack's 32 variants.
struct Family {
    std::string_view suffix;
    int count;
    int firstVariant;
    PictureShape shape;
};
constexpr std::array<Family, 6> kFamilies{{
    {"2", 8, 0, {1, 1}},
    {"3", 6, 8, {1, 1}},
    {"6", 2, 14, {2, 1}},
    {"3H", 8, 16, {1, 1}},
    {"4H", 6, 24, {1, 1}},
    {"8H", 2, 30, {2, 1}},
}};

// The showcase scenes each show a picture of their own; their themes spread over the packs.
struct Showcase {
    std::string_view name;
    int theme;
};
constexpr std::array<Showcase, 13> kShowcases{{
    {"1GameEasy", 1},     {"2GameEasy", 2},     {"3GameEasy", 3},     {"4GameEasy4x4", 8},
    {"5GameEasy4x4", 5},  {"6GameEasy4x4", 6},  {"1GameHard", 7},     {"2GameHard", 14},
    {"3GameHard", 9},     {"4GameHard4x4", 4},  {"5GameHard4x4", 11}, {"6GameHard4x4", 12},
    {"Jigsaw", 10},
}};

// A decimal number 1..99 with no sign or leading zero, or nothing.
std::optional<int> smallNumber(std::string_view text) {
    if (text.empty() || text.size() > 2 || text[0] == '0') return std::nullopt;
    int value = 0;
    for (const char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

std::optional<PictureRecipe> puzzleKey(std::string_view name) {
    const auto dash = name.find('-');
    const auto cross = name.find('x', dash == std::string_view::npos ? 0 : dash);
    if (dash == std::string_view::npos || cross == std::string_view::npos) return std::nullopt;
    const auto pack = smallNumber(name.substr(0, dash));
    const auto ordinal = smallNumber(name.substr(dash + 1, cross - dash - 1));
    const std::string_view suffix = name.substr(cross + 1);
    if (!pack || !ordinal || *pack > 14) return std::nullopt;
    for (const Family& family : kFamilies) {
        if (family.suffix != suffix || *ordinal > family.count) continue;
        return PictureRecipe{*pack, family.shape, easel::hashName(name), family.firstVariant + *ordinal - 1};
    }
    return std::nullopt;
}

}  // namespace

PictureRecipe recipeOf(std::string_view name) {
    if (auto key = puzzleKey(name)) return *key;
    const std::uint64_t seed = easel::hashName(name);
    for (const Showcase& showcase : kShowcases) {
        if (showcase.name != name) continue;
        const PictureShape shape = name == "Jigsaw" ? PictureShape{5, 3} : PictureShape{1, 1};
        return PictureRecipe{showcase.theme, shape, seed, static_cast<int>(seed % 32)};
    }
    return PictureRecipe{1 + static_cast<int>((seed >> 7) % 14), {1, 1}, seed, static_cast<int>((seed >> 23) % 32)};
}

}  // namespace zenvi::art
