// The jigsaw solved by keys only, through the command line: Tab takes the next piece still to lay, arrows
// move it home a tenth of a piece at a time, Space turns it upright, Enter puts it down; the win opens
// pack 8.
#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli_play.h"

namespace zenvi::testing {
namespace {

constexpr float kPixelsPerUnit = 108.0f;  // the landscape camera: ten units over 1080 pixels
constexpr float kCentreX = 960.0f;
constexpr float kCentreY = 540.0f;
constexpr float kPiecePixels = 180.0f;
constexpr float kStepPixels = kPiecePixels * 0.1f;

struct Piece {
    float x, y;          // its centre now, in screen pixels
    float homeX, homeY;  // where its centre belongs
    int turns;
};

std::vector<Piece> piecesOf(const Json& dump) {
    const Json* homes = nullptr;
    for (const Json& object : dump["objects"].items)
        if (object["path"].text == "PuzzleHard") homes = &object["components"][0]["fields"]["_puzzlePos"];
    std::vector<Piece> pieces;
    if (homes == nullptr) return pieces;
    for (std::size_t i = 0; i < homes->items.size(); ++i)
        for (const Json& object : dump["objects"].items) {
            if (object["path"].text != "PuzzleHard/Puzzle: " + std::to_string(i)) continue;
            const Json& r = object["screenRect"];
            const Json& home = (*homes)[i];
            pieces.push_back({static_cast<float>(r[0].number() + r[2].number() / 2),
                              static_cast<float>(r[1].number() + r[3].number() / 2),
                              static_cast<float>(kCentreX + home[0].number() * kPixelsPerUnit),
                              static_cast<float>(kCentreY + home[1].number() * kPixelsPerUnit),
                              quarterTurnsOf(object["rotation"])});
        }
    return pieces;
}

std::string presses(float at, const std::string& key, int times, const char* kind) {
    std::string lines;
    for (int i = 0; i < times; ++i) lines += std::to_string(at) + " " + kind + " " + key + "\n";
    return lines;
}

// Arrows enough to bring the piece within half a step of home along one axis.
std::string arrowsAlong(float at, float from, float to, const char* less, const char* more,
                        const char* kind) {
    const int steps = static_cast<int>(std::lround((to - from) / kStepPixels));
    return presses(at, steps < 0 ? less : more, std::abs(steps), kind);
}

struct Words {
    const char* kind;
    const char* next;
    const char* left;
    const char* right;
    const char* up;
    const char* down;
    const char* turn;
    const char* drop;
};

constexpr Words kKeyboard{"key", "tab", "left", "right", "up", "down", "space", "enter"};
constexpr Words kGamepad{"button",  "right_shoulder", "dpad_left", "dpad_right",
                         "dpad_up", "dpad_down",      "a",         "x"};

struct JigsawByKeys : ::testing::TestWithParam<Words> {};

TEST_P(JigsawByKeys, LayingEveryPieceByKeysWinsAndOpensPackEight) {
    const Words& w = GetParam();
    const ScriptedGame game("Jigsaw");
    const auto dumped = game.dumpAt(1.5f);  // cut at 1 s and set out
    ASSERT_TRUE(dumped);
    const std::vector<Piece> pieces = piecesOf(*dumped);
    ASSERT_EQ(pieces.size(), 15u);

    // Every piece starts away, so the next piece to lay is always the next by index.
    std::string script;
    float at = 1.6f;
    for (const Piece& p : pieces) {
        script += presses(at, w.next, 1, w.kind);
        script += arrowsAlong(at + 0.02f, p.x, p.homeX, w.left, w.right, w.kind);
        script += arrowsAlong(at + 0.04f, p.y, p.homeY, w.down, w.up, w.kind);
        script += presses(at + 0.06f, w.turn, (4 - p.turns) % 4, w.kind);
        script += presses(at + 0.08f, w.drop, 1, w.kind);
        at += 0.1f;
    }
    expectJigsawWon(game, script, at);
}

INSTANTIATE_TEST_SUITE_P(KeyboardAndPad, JigsawByKeys, ::testing::Values(kKeyboard, kGamepad));

}  // namespace
}  // namespace zenvi::testing
