// Moves against par through the command line only: a puzzle of each family solved in exactly the moves its
// dump shows are needed gives three stars and keeps them with the moves; extra moves give fewer stars and keep
// the best; a tile put back, a turn under the hint, and the jigsaw's turns and placements count as they should.
#include <gtest/gtest.h>

#include <cmath>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "cli_play.h"

namespace zenvi::testing {
namespace {

struct Point {
    float x = 0.0f, y = 0.0f;
};

bool samePlace(Point a, Point b) { return std::abs(a.x - b.x) < 0.5f && std::abs(a.y - b.y) < 0.5f; }

std::string line(float at, const std::string& action, Point p) {
    return std::to_string(at) + " " + action + " " + std::to_string(p.x) + " " + std::to_string(p.y) + "\n";
}

// The number ending the last part of a path ("Puzzle/Tile12" → 12) after that prefix, or 0.
int numberAfter(const std::string& path, const std::string& prefix) {
    const std::size_t slash = path.rfind('/');
    const std::string last = slash == std::string::npos ? path : path.substr(slash + 1);
    if (last.rfind(prefix, 0) != 0 || last.size() == prefix.size()) return 0;
    for (std::size_t i = prefix.size(); i < last.size(); ++i)
        if (last[i] < '0' || last[i] > '9') return 0;
    return std::stoi(last.substr(prefix.size()));
}

// A grid board as the dump shows it: where each tile lies and its turns from upright, and the slots.
struct Board {
    std::map<int, Point> slots;
    std::map<int, Point> tiles;
    std::map<int, int> turns;
};

Board boardOf(const Json& dump) {
    Board board;
    for (const Json& object : dump["objects"].items) {
        const std::string& path = object["path"].text;
        if (path.find("Puzzle/") == std::string::npos) continue;
        if (const int slot = numberAfter(path, "Slot"))
            board.slots[slot] = {object["position"][0].number(), object["position"][1].number()};
        if (const int tile = numberAfter(path, "Tile")) {
            const Json& r = object["screenRect"];
            board.tiles[tile] = {r[0].number() + r[2].number() / 2, r[1].number() + r[3].number() / 2};
            board.turns[tile] = quarterTurnsOf(object["rotation"]);
        }
    }
    return board;
}

// The solve the dump asks for: each tile away from home carried onto its slot (which swaps it with the tile
// there), then every tile tapped upright, and `extraTurns` more taps on the first tile. Counts its moves.
struct Solve {
    std::string script;
    float end = 0.0f;
    int moves = 0;
};

Solve solveOf(Board board, float at, int extraTurns = 0) {
    Solve solve;
    for (const auto& [number, home] : board.slots) {
        const Point from = board.tiles[number];
        if (samePlace(from, home)) continue;
        solve.script += line(at, "press", from) + line(at + 0.45f, "move", {(from.x + home.x) / 2, (from.y + home.y) / 2}) +
                        line(at + 0.5f, "move", home) + line(at + 0.55f, "release", home);
        at += 0.75f;
        ++solve.moves;
        for (auto& [other, place] : board.tiles)
            if (samePlace(place, home)) place = from;
        board.tiles[number] = home;
    }
    for (const auto& [number, turns] : board.turns) {
        const int taps = (4 - turns) % 4 + (number == 1 ? extraTurns : 0);
        for (int i = 0; i < taps; ++i, at += 0.1f, ++solve.moves) solve.script += line(at, "tap", board.tiles[number]);
    }
    solve.end = at;
    return solve;
}

struct Counted {
    int moves = -1, par = -1, stars = -1;
    bool finished = false;
};

Counted countedIn(const Json& dump) {
    const Json* const counter = objectAt(dump, "MoveCounter");
    if (counter == nullptr) return {};
    const Json& f = (*counter)["components"][0]["fields"];
    return {static_cast<int>(f["moves"].number()), static_cast<int>(f["par"].number()),
            static_cast<int>(f["stars"].number()), f["finished"].boolean};
}

// The dump at the start of play, and the counter once the script has played.
std::optional<Json> boardAtStart(const ScriptedGame& game) { return game.dumpAt(3.5f); }

Counted playedAndCounted(const ScriptedGame& game, const std::string& script, float at) {
    const auto dumped = game.dumpAt(at, script);
    return dumped ? countedIn(*dumped) : Counted{};
}

struct ParSolve : ::testing::TestWithParam<std::tuple<std::string, std::string>> {};

TEST_P(ParSolve, ExactlyParMovesGiveThreeStarsAndKeepThemWithTheMoves) {
    const auto& [scene, savedKey] = GetParam();
    const ScriptedGame game(scene);
    const auto board = boardAtStart(game);
    ASSERT_TRUE(board);
    const Counted before = countedIn(*board);
    const Solve solve = solveOf(boardOf(*board), 4.0f);
    ASSERT_GT(solve.moves, 0);
    EXPECT_EQ(before.par, solve.moves) << "par is what the dump shows the board needs";
    EXPECT_EQ(before.moves, 0);

    const Counted after = playedAndCounted(game, solve.script, solve.end + 1.0f);
    EXPECT_TRUE(after.finished);
    EXPECT_EQ(after.moves, solve.moves);
    EXPECT_EQ(after.stars, 3);
    auto saved = game.saved();
    EXPECT_EQ(saved["M" + savedKey], std::to_string(solve.moves));
    EXPECT_EQ(saved["*" + savedKey], "3");
}

INSTANTIATE_TEST_SUITE_P(EachFamily, ParSolve,
                         ::testing::Values(std::make_tuple("2-3x2", "2-3x2"), std::make_tuple("2-3x3", "2-3x3"),
                                           std::make_tuple("2-1x6", "2-1x6"), std::make_tuple("2-8x3H", "2-8x3H"),
                                           std::make_tuple("2-6x4H", "2-6x4H"), std::make_tuple("2-2x8H", "2-2x8H"),
                                           std::make_tuple("1GameEasy", "S1GameEasy"),
                                           std::make_tuple("1GameHard", "S1GameHard")));

// With seed 7 this puzzle needs 8 moves: 12 is half as many again, 16 is beyond.
TEST(ParStars, ExtraMovesEarnFewerStarsAndTheSaveKeepsTheBestOfEach) {
    const ScriptedGame game("3-5x2");
    const auto board = boardAtStart(game);
    ASSERT_TRUE(board);
    ASSERT_EQ(countedIn(*board).par, 8);
    struct Play {
        int extraTurns, moves, stars;
        const char* keptMoves;
        const char* keptStars;
    };
    for (const Play& p : {Play{8, 16, 1, "16", "1"}, Play{4, 12, 2, "12", "2"}, Play{0, 8, 3, "8", "3"},
                          Play{8, 16, 1, "8", "3"}}) {
        const Solve solve = solveOf(boardOf(*board), 4.0f, p.extraTurns);
        const Counted counted = playedAndCounted(game, solve.script, solve.end + 1.0f);
        EXPECT_EQ(counted.moves, p.moves);
        EXPECT_EQ(counted.stars, p.stars) << p.moves << " moves";
        auto saved = game.saved();
        EXPECT_EQ(saved["M3-5x2"], p.keptMoves) << "after " << p.moves << " moves";
        EXPECT_EQ(saved["*3-5x2"], p.keptStars) << "after " << p.moves << " moves";
    }
}

TEST(ParMoves, APutBackIsNoMoveASwapAndATurnAreOneEachAndTheHintsTimeCountsNone) {
    const ScriptedGame game("2-8x3H");
    const auto dumped = boardAtStart(game);
    ASSERT_TRUE(dumped);
    const Board board = boardOf(*dumped);
    const Point first = board.tiles.at(1), second = board.tiles.at(2);
    const Point aside{60.0f, 300.0f};  // below the board, over no tile
    std::string script = line(4.0f, "press", first) + line(4.45f, "move", aside) + line(4.55f, "release", aside);
    const Counted putBack = playedAndCounted(game, script, 5.0f);
    EXPECT_EQ(putBack.moves, 0) << "a tile dropped over no tile goes back";

    script += line(5.0f, "press", first) + line(5.45f, "move", second) + line(5.55f, "release", second);
    EXPECT_EQ(playedAndCounted(game, script, 6.0f).moves, 1) << "a drop on another tile swaps them";

    script += line(6.0f, "tap", first);
    EXPECT_EQ(playedAndCounted(game, script, 6.5f).moves, 2) << "a short press turns";

    script += "6.5 key h\n" + line(6.8f, "tap", first) + "7.0 key space\n";
    EXPECT_EQ(playedAndCounted(game, script, 7.5f).moves, 2) << "nothing counts while the hint shows the picture";
}

// The jigsaw by keys: each piece taken, moved home, turned upright and put down; the dump's 15 pieces each
// need one placement and their turns.
TEST(ParJigsaw, LayingEveryPieceOnceAndTurningItUprightIsParAndThreeStars) {
    const ScriptedGame game("Jigsaw");
    const auto dumped = game.dumpAt(1.5f);
    ASSERT_TRUE(dumped);
    const Json* const jigsaw = objectAt(*dumped, "PuzzleHard");
    ASSERT_NE(jigsaw, nullptr);
    const Json& homes = (*jigsaw)["components"][0]["fields"]["_puzzlePos"];
    ASSERT_EQ(homes.items.size(), 15u);
    constexpr float kStep = 18.0f;  // a tenth of a piece per arrow
    std::string script;
    float at = 1.6f;
    int moves = 0;
    for (std::size_t i = 0; i < homes.items.size(); ++i) {
        const Json* const piece = objectAt(*dumped, "PuzzleHard/Puzzle: " + std::to_string(i));
        ASSERT_NE(piece, nullptr);
        const Json& r = (*piece)["screenRect"];
        const float dx = 960.0f + homes[i][0].number() * 108.0f - (r[0].number() + r[2].number() / 2);
        const float dy = 540.0f + homes[i][1].number() * 108.0f - (r[1].number() + r[3].number() / 2);
        const int turns = (4 - quarterTurnsOf((*piece)["rotation"])) % 4;
        const auto keys = [&script](float when, const char* key, int times) {
            for (int k = 0; k < times; ++k) script += std::to_string(when) + " key " + key + "\n";
        };
        keys(at, "tab", 1);
        keys(at + 0.02f, dx < 0 ? "left" : "right", static_cast<int>(std::lround(std::abs(dx) / kStep)));
        keys(at + 0.04f, dy < 0 ? "down" : "up", static_cast<int>(std::lround(std::abs(dy) / kStep)));
        keys(at + 0.06f, "space", turns);
        keys(at + 0.08f, "enter", 1);
        at += 0.1f;
        moves += 1 + turns;
    }
    const Counted counted = playedAndCounted(game, script, at + 1.0f);
    EXPECT_TRUE(counted.finished);
    EXPECT_EQ(counted.par, moves);
    EXPECT_EQ(counted.moves, moves);
    EXPECT_EQ(counted.stars, 3);
    auto saved = game.saved();
    EXPECT_EQ(saved["MJigsaw"], std::to_string(moves));
    EXPECT_EQ(saved["*Jigsaw"], "3");
}

TEST(ParJigsaw, ATapIsATurnAndACarryElsewhereIsAPlacement) {
    const ScriptedGame game("Jigsaw");
    const auto dumped = game.dumpAt(1.5f);
    ASSERT_TRUE(dumped);
    const Json* const piece = objectAt(*dumped, "PuzzleHard/Puzzle: 0");
    ASSERT_NE(piece, nullptr);
    const Json& r = (*piece)["screenRect"];
    const Point centre{r[0].number() + r[2].number() / 2, r[1].number() + r[3].number() / 2};
    std::string script = line(1.6f, "tap", centre);
    EXPECT_EQ(playedAndCounted(game, script, 2.0f).moves, 1);
    const Point over{960.0f, 540.0f};  // onto the empty tray
    script += line(2.0f, "press", centre) + line(2.1f, "move", over) + line(2.2f, "release", over);
    EXPECT_EQ(playedAndCounted(game, script, 2.5f).moves, 2);
}

}  // namespace
}  // namespace zenvi::testing
