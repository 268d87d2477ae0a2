// Every puzzle picture, painted at the size its scene asks for and cut at its grid: each tile must look
// different from itself turned a quarter, half or three quarters, and on the swap boards from every
// other tile, by more than a player can miss on a phone.
#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <map>
#include <string>
#include <thread>
#include <vector>

#include "art/picture.h"
#include "art/tile_distance.h"
#include "puzzle/puzzle_key.h"
#include "scenes/jigsaw_scene.h"
#include "scenes/showcase_catalog.h"

namespace zenvi::art {
namespace {

using puzzle::GridFamily;

// A picture as a puzzle shows it: its grid and the pixels per tile its scene paints it at.
struct Board {
    std::string name;
    int columns;
    int rows;
    int tilePixels;
    bool swaps;  // tiles change places as well as turn, so every two of them must differ too
};

// The tile sizes of the rotate and swap scenes (480, 320 and 250 pixels; 320, 240 and 210), the
// showcase's 960-pixel square and the jigsaw's 1000 × 600 picture of 5 × 3 pieces, which turn too.
int tilePixelsOf(GridFamily family) {
    switch (family) {
        case GridFamily::X2:
            return 480;
        case GridFamily::X3:
            return 320;
        case GridFamily::X6:
            return 250;
        case GridFamily::X3H:
            return 320;
        case GridFamily::X4H:
            return 240;
        case GridFamily::X8H:
            return 210;
    }
    return 0;
}

std::vector<Board> everyBoard() {
    std::vector<Board> boards;
    constexpr GridFamily kFamilies[] = {GridFamily::X2,  GridFamily::X3,  GridFamily::X6,
                                        GridFamily::X3H, GridFamily::X4H, GridFamily::X8H};
    for (int pack = 1; pack <= 14; ++pack)
        for (const GridFamily family : kFamilies)
            for (int ordinal = 1; ordinal <= puzzle::puzzlesPerPack(family); ++ordinal) {
                const puzzle::GridSize grid = puzzle::gridOf(family);
                boards.push_back({puzzle::PuzzleKey{pack, ordinal, family}.text(), grid.columns, grid.rows,
                                  tilePixelsOf(family), puzzle::isHard(family)});
            }
    for (const scenes::ShowcaseEntry& entry : scenes::kShowcases) {
        const puzzle::GridSize grid = scenes::gridOf(entry.kind);
        boards.push_back({std::string(entry.scene), grid.columns, grid.rows, 960 / grid.columns,
                          scenes::swaps(entry.kind)});
    }
    boards.push_back({std::string(scenes::kJigsawScene), 5, 3, 200, false});
    return boards;
}

// What one board showed: its least distances, and a line for every tile or pair under the threshold.
struct Findings {
    double leastTurned = 1e9;
    double leastPair = 1e9;
    std::vector<std::string> faults;
};

std::string tileName(int index, int columns, int rows) {
    // Counted as a player sees the board: column from the left, row from the top.
    return "(" + std::to_string(index % columns) + "," + std::to_string(rows - 1 - index / columns) + ")";
}

Findings examine(const Board& board) {
    const platform::Texture picture =
        paintPicture(board.name, board.columns * board.tilePixels, board.rows * board.tilePixels);
    std::vector<TileLook> looks;
    for (int row = 0; row < board.rows; ++row)
        for (int column = 0; column < board.columns; ++column)
            looks.push_back(
                lookOf(picture, {column * board.tilePixels, row * board.tilePixels, board.tilePixels}));
    Findings found;
    char line[160];
    for (std::size_t i = 0; i < looks.size(); ++i) {
        const std::string at = tileName(static_cast<int>(i), board.columns, board.rows);
        for (int quarters = 1; quarters < 4; ++quarters) {
            const double d = lookDistance(looks[i], turned(looks[i], quarters));
            found.leastTurned = std::min(found.leastTurned, d);
            if (d > kTilesTellApart) continue;
            std::snprintf(line, sizeof line, "%s tile %s looks the same turned %d quarters (%.2f)",
                          board.name.c_str(), at.c_str(), quarters, d);
            found.faults.emplace_back(line);
        }
        for (std::size_t j = i + 1; board.swaps && j < looks.size(); ++j) {
            const double d = lookDistance(looks[i], looks[j]);
            found.leastPair = std::min(found.leastPair, d);
            if (d > kTilesTellApart) continue;
            const std::string other = tileName(static_cast<int>(j), board.columns, board.rows);
            std::snprintf(line, sizeof line, "%s tiles %s and %s look alike (%.2f)", board.name.c_str(),
                          at.c_str(), other.c_str(), d);
            found.faults.emplace_back(line);
        }
    }
    return found;
}

// Painting is the slow part, so boards are shared between a few threads (each painting on two). An
// unoptimised build checks a spread of one board in five, still every theme and family.
#ifdef NDEBUG
constexpr std::size_t kEveryNth = 1;
#else
constexpr std::size_t kEveryNth = 5;
#endif

std::vector<Findings> examineAll(const std::vector<Board>& boards) {
    std::vector<Findings> found(boards.size());
    std::atomic<std::size_t> next{0};
    const auto work = [&] {
        for (std::size_t i = next.fetch_add(kEveryNth); i < boards.size(); i = next.fetch_add(kEveryNth))
            found[i] = examine(boards[i]);
    };
    const unsigned helpers = std::clamp(std::thread::hardware_concurrency() / 2, 1u, 4u);
    std::vector<std::thread> threads;
    for (unsigned t = 1; t < helpers; ++t) threads.emplace_back(work);
    work();
    for (std::thread& t : threads) t.join();
    return found;
}

TEST(ArtTilesByEyeTest, EveryTileCanBeTurnedAndPlacedByEye) {
    const std::vector<Board> boards = everyBoard();
    ASSERT_EQ(boards.size(), 448u + 12u + 1u);
    const std::vector<Findings> found = examineAll(boards);
    std::map<int, std::pair<double, double>> leastByTheme;  // for the message: how close each theme comes
    for (std::size_t i = 0; i < boards.size(); i += kEveryNth) {
        auto [entry, added] = leastByTheme.try_emplace(themeOf(boards[i].name), 1e9, 1e9);
        entry->second.first = std::min(entry->second.first, found[i].leastTurned);
        entry->second.second = std::min(entry->second.second, found[i].leastPair);
        for (const std::string& fault : found[i].faults) ADD_FAILURE() << fault;
    }
    if (HasFailure()) {
        for (const auto& [theme, least] : leastByTheme)
            std::printf("theme %2d: least turned %.2f, least pair %.2f\n", theme, least.first, least.second);
    }
}

}  // namespace
}  // namespace zenvi::art
