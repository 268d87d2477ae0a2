// The jigsaw played through the command line only: read the cut from a dump, carry every piece home and turn
// it upright by taps (a drag carries a piece without turning it, a tap turns it where it lies), then see the win
// screen and pack 8 opened in the save.
#include <gtest/gtest.h>

#include <array>
#include <optional>
#include <cmath>
#include <string>
#include <vector>

#include "cli_play.h"

namespace zenvi::testing {
namespace {

constexpr float kPixelsPerUnit = 108.0f;  // the landscape camera: ten units over 1080 pixels
constexpr float kCentreX = 960.0f;
constexpr float kCentreY = 540.0f;

struct Point {
    float x = 0.0f, y = 0.0f;
};

struct Rect {
    float x, y, width, height;
    bool contains(Point p) const { return p.x > x && p.x < x + width && p.y > y && p.y < y + height; }
};

struct Piece {
    Rect rect;     // where it lies now, in screen pixels
    Point home;    // where its centre belongs
    int turns;     // quarter turns from upright
};

std::vector<Piece> piecesOf(const Json& dump) {
    const Json* homes = nullptr;
    for (const Json& object : dump["objects"].items)
        if (object["path"].text == "PuzzleHard") homes = &object["components"][0]["fields"]["_puzzlePos"];
    std::vector<Piece> pieces;
    if (homes == nullptr) return pieces;
    for (std::size_t i = 0; i < homes->items.size(); ++i) {
        for (const Json& object : dump["objects"].items) {
            if (object["path"].text != "PuzzleHard/Puzzle: " + std::to_string(i)) continue;
            const Json& r = object["screenRect"];
            const Json& home = (*homes)[i];
            pieces.push_back({{r[0].number(), r[1].number(), r[2].number(), r[3].number()},
                              {kCentreX + home[0].number() * kPixelsPerUnit, kCentreY + home[1].number() * kPixelsPerUnit},
                              quarterTurnsOf(object["rotation"])});
        }
    }
    return pieces;
}

std::string line(float at, const char* action, Point p) {
    return std::to_string(at) + " " + action + " " + std::to_string(p.x) + " " + std::to_string(p.y) + "\n";
}

// The pieces as they lie, and which one a press takes: the front-most, which is the lowest index.
struct Table {
    std::vector<Piece> pieces;
    std::vector<Point> centres;  // where each piece's centre lies now

    explicit Table(std::vector<Piece> all) : pieces(std::move(all)) {
        for (const Piece& p : pieces) centres.push_back({p.rect.x + p.rect.width / 2, p.rect.y + p.rect.height / 2});
    }
    int frontAt(Point p) const {
        for (std::size_t i = 0; i < pieces.size(); ++i) {
            const Rect r{centres[i].x - pieces[i].rect.width / 2, centres[i].y - pieces[i].rect.height / 2,
                         pieces[i].rect.width, pieces[i].rect.height};
            if (r.contains(p)) return static_cast<int>(i);
        }
        return -1;
    }
    // A point of the piece, centred at `centre`, where a press takes that piece; none when it is covered.
    std::optional<Point> pointOf(std::size_t index, Point centre) const {
        const Rect& r = pieces[index].rect;
        for (int gy = 1; gy < 8; ++gy)
            for (int gx = 1; gx < 8; ++gx) {
                const Point p{centre.x + r.width * (static_cast<float>(gx) / 8.0f - 0.5f),
                              centre.y + r.height * (static_cast<float>(gy) / 8.0f - 0.5f)};
                if (frontAt(p) == static_cast<int>(index)) return p;
            }
        return std::nullopt;
    }
};

TEST(PlayedJigsawTest, CarryingAndTurningEveryPieceHomeWinsAndOpensPackEight) {
    const ScriptedGame game("Jigsaw");
    const auto dumped = game.dumpAt(1.5f);  // cut at 1 s and scattered
    ASSERT_TRUE(dumped);
    const std::vector<Piece> pieces = piecesOf(*dumped);
    ASSERT_EQ(pieces.size(), 15u);

    // Each step carries home a piece that a press can take where it lies and, once home, where it is tapped.
    Table table(pieces);
    std::vector<bool> done(pieces.size(), false);
    std::string script;
    float at = 1.6f;
    for (std::size_t placed = 0; placed < pieces.size(); ++placed) {
        bool moved = false;
        for (std::size_t i = 0; i < pieces.size() && !moved; ++i) {
            if (done[i]) continue;
            const std::optional<Point> grab = table.pointOf(i, table.centres[i]);
            if (!grab) continue;
            const Point from = table.centres[i];
            table.centres[i] = pieces[i].home;
            const std::optional<Point> tap = table.pointOf(i, pieces[i].home);
            if (!tap) {
                table.centres[i] = from;
                continue;
            }
            const Point drop{pieces[i].home.x + grab->x - from.x, pieces[i].home.y + grab->y - from.y};
            script += line(at, "press", *grab);
            script += line(at + 0.1f, "move", {(grab->x + drop.x) / 2, (grab->y + drop.y) / 2});
            script += line(at + 0.2f, "move", drop);
            script += line(at + 0.3f, "release", drop);
            at += 0.5f;
            // The drag left it as it was turned; each tap turns it once more.
            for (int t = (4 - pieces[i].turns) % 4; t > 0; --t, at += 0.2f) script += line(at, "tap", *tap);
            done[i] = moved = true;
        }
        ASSERT_TRUE(moved) << "no piece can be taken after " << placed;
    }
    expectJigsawWon(game, script, at);
}

}  // namespace
}  // namespace zenvi::testing
