// The fourteen packs' puzzle keys, and CollInfo: the shared pick of one pack's lists.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace zenvi::progress {

// The pack a scene component names: its value is the pack number minus one.
enum class PackType : std::int32_t {
    Pack1 = 0,
    Pack2 = 1,
    Pack3 = 2,
    Pack4 = 3,
    Pack5 = 4,
    Pack6 = 5,
    Pack7 = 6,
    Pack8 = 7,
    Pack9 = 8,
    Pack10 = 9,
    Pack11 = 10,
    Pack12 = 11,
    Pack13 = 12,
    Pack14 = 13,
};

enum class ModeGame : std::int32_t { EasyGame = 0, HardMode = 1 };

// One pack's puzzle keys: 8 + 6 easy, 8 + 6 hard, and all 32 with the four big puzzles.
struct PackCatalogue {
    std::uint8_t PackId;                // the pack number, 1..14
    std::vector<std::string> EasyMode;  // "n-1x2" … "n-8x2", "n-1x3" … "n-6x3"
    std::vector<std::string> HardMode;  // "n-1x3H" … "n-8x3H", "n-1x4H" … "n-6x4H"
    std::vector<std::string> FullKeys;  // EasyMode, "n-1x6", "n-2x6", HardMode, "n-1x8H", "n-2x8H"
};

inline constexpr int kPackCount = 14;

// The read-only record of pack 1..14, built on first use; any other number is a programmer error.
const PackCatalogue& packCatalogue(int packNumber);

// The process-wide pick of a pack's lists. The fields point into the catalogue and nothing is copied;
// readers take them right after their own SetCollection, before another component can pick again.
struct CollInfo {
    static inline const std::vector<std::string>* keysCollections = nullptr;  // FullKeys of the pick
    static inline const std::vector<std::string>* keysModeGame = nullptr;     // EasyMode or HardMode
    static inline std::uint8_t PackID = 0;                                    // 0 before the first pick

    // A PackType value 0..13 picks that pack's FullKeys and PackId; anything else changes nothing.
    static void SetCollection(std::int32_t number);
    // A PackType 0..13 with a ModeGame 0 or 1 picks that pack's easy or hard list; anything else changes nothing.
    static void SetCollection(std::int32_t number, std::int32_t mode);
};

}  // namespace zenvi::progress
