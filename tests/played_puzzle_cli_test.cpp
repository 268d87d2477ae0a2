// A puzzle of each rotate family played through the command line only: read the dump, tap every tile
// at its screen rectangle until upright, wait for the award, then check the save with --print-save.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "cli_play.h"

namespace zenvi::testing {
namespace {

struct Tile {
    float x, y;  // centre of its screen rectangle
    int tapsToUpright;
};

std::vector<Tile> tilesOf(const Json& dump) {
    std::vector<Tile> tiles;
    for (const Json& object : dump["objects"].items) {
        if (object["path"].text.rfind("Puzzle/Tile", 0) != 0) continue;
        const Json& r = object["screenRect"];
        tiles.push_back({r[0].number() + r[2].number() / 2, r[1].number() + r[3].number() / 2,
                         (4 - quarterTurnsOf(object["rotation"])) % 4});
    }
    return tiles;
}

struct PlayedPuzzle : ::testing::TestWithParam<std::tuple<std::string, std::string, std::string, int>> {};

TEST_P(PlayedPuzzle, FinishingSavesTheRecordOpensTheLevelsAndPaysTheAward) {
    const auto& [key, unlock, nextUnlock, award] = GetParam();
    const ScriptedGame game(key);
    // After the intro's hand-over (3 s) and the tiles' spin-up, as they wait for the player.
    const auto board = game.dumpAt(3.5f);
    ASSERT_TRUE(board);
    const std::vector<Tile> tiles = tilesOf(*board);
    ASSERT_FALSE(tiles.empty());

    std::string script;
    float at = 3.5f;
    for (const Tile& tile : tiles)
        for (int i = 0; i < tile.tapsToUpright; ++i, at += 0.1f)
            script += std::to_string(at) + " tap " + std::to_string(tile.x) + " " + std::to_string(tile.y) + "\n";
    script += std::to_string(at + 6.0f) + " quit\n";  // the award pays from 3 s after the end menu shows
    const GameRun played = game.play(script);
    ASSERT_EQ(played.status, 0) << played.output;

    expectFinishedInSave(game, {key, unlock, nextUnlock, award});
}

INSTANTIATE_TEST_SUITE_P(EachRotateFamily, PlayedPuzzle,
                         ::testing::Values(std::make_tuple("2-3x2", "02L3", "02L4", 20),
                                           std::make_tuple("2-3x3", "02L11", "02L12", 40),
                                           std::make_tuple("2-1x6", "02L15", "", 80)));

}  // namespace
}  // namespace zenvi::testing
