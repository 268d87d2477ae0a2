// A puzzle of each swap family played through the command line only: read the dump, carry every tile home by
// a long press and a drag, turn it upright by short presses, wait for the award, then check the save.
#include <gtest/gtest.h>

#include <cstdlib>
#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "cli_play.h"
#include "platform/png.h"

namespace zenvi::testing {
namespace {

struct Point {
    float x = 0.0f, y = 0.0f;
    friend bool operator==(Point, Point) = default;
};

struct Board {
    std::map<int, Point> slots;  // slot number to its centre
    std::map<int, Point> tiles;  // tile number (its home slot) to where it lies
    std::map<int, int> turns;    // tile number to its quarter turns from upright
};

// The number after a prefix in a path like "CanvasPZ/Puzzle/Tile12", or 0.
int numberAfter(const std::string& path, const std::string& prefix) {
    const std::size_t at = path.rfind(prefix);
    return at == std::string::npos || at + prefix.size() >= path.size() ? 0 : std::stoi(path.substr(at + prefix.size()));
}

Board boardOf(const Json& dump) {
    Board board;
    for (const Json& object : dump["objects"].items) {
        const std::string& path = object["path"].text;
        if (path.rfind("CanvasPZ/Puzzle/", 0) != 0) continue;
        const Point at{static_cast<float>(object["position"][0].number()),
                       static_cast<float>(object["position"][1].number())};
        if (const int slot = numberAfter(path, "/Slot")) board.slots[slot] = at;
        if (const int tile = numberAfter(path, "/Tile")) {
            board.tiles[tile] = at;
            board.turns[tile] = quarterTurnsOf(object["rotation"]);
        }
    }
    return board;
}

std::string line(float at, const char* action, Point p) {
    return std::to_string(at) + " " + action + " " + std::to_string(p.x) + " " + std::to_string(p.y) + "\n";
}

// Carries each tile that is away from home onto its slot, which swaps it with the tile lying there; then
// turns every tile upright with short presses. Returns the script and the time it ends.
std::pair<std::string, float> solvingScript(Board board, float at) {
    std::string script;
    for (auto& [number, home] : board.slots) {
        const Point from = board.tiles[number];
        if (from == home) continue;
        script += line(at, "press", from);
        script += line(at + 0.45f, "move", {(from.x + home.x) / 2, (from.y + home.y) / 2});  // picked up by now
        script += line(at + 0.50f, "move", home);
        script += line(at + 0.55f, "release", home);
        at += 0.75f;
        for (auto& [other, place] : board.tiles)
            if (place == home) place = from;
        board.tiles[number] = home;
    }
    for (const auto& [number, turns] : board.turns)
        for (int i = 0; i < (4 - turns) % 4; ++i, at += 0.1f) script += line(at, "tap", board.tiles[number]);
    return {script, at};
}

struct PlayedSwapPuzzle : ::testing::TestWithParam<std::tuple<std::string, std::string, std::string, int>> {};

TEST_P(PlayedSwapPuzzle, CarryingAndTurningEveryTileHomeSavesTheRecordAndPaysTheAward) {
    const auto& [key, unlock, nextUnlock, award] = GetParam();
    const ScriptedGame game(key);
    const auto dumped = game.dumpAt(3.5f);  // shuffled and handed over
    ASSERT_TRUE(dumped);
    const Board board = boardOf(*dumped);
    ASSERT_FALSE(board.slots.empty());
    ASSERT_EQ(board.tiles.size(), board.slots.size());
    int away = 0;
    for (const auto& [number, at] : board.tiles) away += at == board.slots.at(number) ? 0 : 1;
    EXPECT_GT(away, 0) << "the intro shuffles the tiles";

    auto [script, end] = solvingScript(board, 3.5f);
    script += std::to_string(end + 6.0f) + " quit\n";  // the award pays from 3 s after the end menu shows
    const GameRun played = game.play(script);
    ASSERT_EQ(played.status, 0) << played.output;

    expectFinishedInSave(game, {key, unlock, nextUnlock, award});
}

INSTANTIATE_TEST_SUITE_P(EachSwapFamily, PlayedSwapPuzzle,
                         ::testing::Values(std::make_tuple("2-8x3H", "02L8H", "02L9H", 60),
                                           std::make_tuple("2-6x4H", "02L14H", "02L15H", 100),
                                           std::make_tuple("2-2x8H", "02L16H", "", 200)));

const Json* objectByPath(const Json& dump, const std::string& path) {
    for (const Json& object : dump["objects"].items)
        if (object["path"].text == path) return &object;
    return nullptr;
}

// The mean difference per colour channel of two screenshots over a part of the board that no control lies on.
double meanDifferenceOverBoard(const platform::Texture& a, const platform::Texture& b) {
    double sum = 0.0;
    int count = 0;
    for (int y = 250; y < 700; y += 5)
        for (int x = 400; x < 1520; x += 5, ++count) {
            const platform::Pixel p = a.at(x, y), q = b.at(x, y);
            sum += std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b);
        }
    return sum / (3.0 * count);
}

TEST(PlayedSwapPuzzleFold, AScreenshotWithTheEndPanelFoldedShowsThePicture) {
    const ScriptedGame game("2-1x8H");
    const auto dumped = game.dumpAt(3.5f);
    ASSERT_TRUE(dumped);
    auto [script, end] = solvingScript(boardOf(*dumped), 3.5f);
    const auto shot = [&game](float at, const char* name) {
        return std::to_string(at) + " screenshot " + game.file(name) + "\n";
    };
    script += shot(end + 0.4f, "whole.png");  // solved, before the panel rises
    script += shot(end + 6.0f, "open.png");   // the award is paid
    const auto paid = game.dumpAt(end + 6.0f, script);
    ASSERT_TRUE(paid);
    const Json* const fold = objectByPath(*paid, "Canvas/MenuEnd/Panel/FoldButton");
    ASSERT_NE(fold, nullptr);
    script += std::to_string(end + 6.1f) + " tap " + (*fold)["position"][0].text + " " + (*fold)["position"][1].text + "\n";
    script += shot(end + 6.5f, "folded.png") + std::to_string(end + 6.6f) + " quit\n";
    const GameRun played = game.play(script);
    ASSERT_EQ(played.status, 0) << played.output;

    const auto whole = platform::readPng(game.file("whole.png"));
    const auto open = platform::readPng(game.file("open.png"));
    const auto folded = platform::readPng(game.file("folded.png"));
    ASSERT_TRUE(whole && open && folded);
    EXPECT_GT(meanDifferenceOverBoard(*whole, *open), 40.0) << "the open panel hides the picture";
    EXPECT_LT(meanDifferenceOverBoard(*whole, *folded), 1.0) << "folded, the picture shows as it was solved";
}

}  // namespace
}  // namespace zenvi::testing
