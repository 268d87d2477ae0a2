// What the menus offer: each level's price, each pack's price and the progress that opens it for free, and the
// names of the level scenes. Pure data, so the curve can be read and tuned in one place.
#pragma once

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "progress/level_price.h"
#include "puzzle/puzzle_key.h"

namespace zenvi::scenes {

inline constexpr int kPackCount = 14;
inline constexpr std::int32_t kPackPrice = 500;
inline constexpr int kJigsawPack = 8;  // earned by solving the jigsaw instead of by the pack before

// One level button of a pack's list: the puzzle it starts, its unlock id and price, and whether it is big.
struct LevelOffer {
    puzzle::PuzzleKey key;
    std::string unlockId;
    progress::Price price;
    bool big = false;
};

// The 16 levels of a pack's list in play order: 8 small, 6 middle, then the 2 big puzzles. Level 1 is free;
// levels 2 to 8 cost 30 coins; 9 to 14 cost 60, every third of them (11 and 14) opens by a video instead;
// the big puzzles cost 300 (or open free once the list's 14 puzzles are finished).
std::vector<LevelOffer> levelOffers(int pack, bool hard);

// True for packs that open at every start (1 and 2); the others are bought or earned.
bool isStarterPack(int pack);

// The pack key ("Pack5").
std::string packKey(int pack);

// The keys that open a pack by progress: the big puzzles' unlock ids of the pack before it, either list.
// None for the starter packs and the jigsaw's pack.
std::vector<std::string> packProgressKeys(int pack);

// The text id of what the closed pack's offer says besides its price: how else the pack opens.
std::string_view packOfferId(int pack);

// The scene of a pack's level grids ("Levels5").
std::string levelSceneName(int pack);
// The pack of a level scene's name, or none.
std::optional<int> packOfLevelScene(std::string_view name);

}  // namespace zenvi::scenes
