// The tolerant win test of own pictures, and the exact one the game's own puzzles keep.
#include <gtest/gtest.h>

#include <cmath>
#include <memory>

#include "platform/engine.h"
#include "puzzle/game_control.h"
#include "puzzle/long_press_drag.h"
#include "puzzle/quarter_turn.h"
#include "puzzle/swap_controller.h"
#include "puzzle/win_tolerance.h"

namespace zenvi::puzzle {
namespace {

using platform::Quat;

TEST(WinTolerance, QuarterTurnsAreCountedFromTheTapsOwnProducts) {
    // A quaternion and its negation describe the same rotation, and four quarter turns multiplied
    // together give the negated identity. Counting on to 8 therefore covers both signs: 4 and 8
    // must read as 0, and 7 as 3.
    for (int turns = 0; turns < 9; ++turns)
        EXPECT_EQ(quarterTurnsOf(quarterTurnedTimes(Quat::identity(), turns)), turns % 4) << turns;
    // Half a quarter on, or turned about another axis: between quarters, never counted.
    const float s = std::sin(0.3926991f), c = std::cos(0.3926991f);
    // The half angle is an eighth of pi, so this is a turn of 45 degrees about z, midway between 0
    // and 1 quarter.
    EXPECT_EQ(quarterTurnsOf(Quat{0.0f, 0.0f, s, c}), std::nullopt);
    // The squares add up to 1 and w is the cosine of 45 degrees, so this is a true quarter turn,
    // but about an axis between x and z. The angle alone must not be enough.
    EXPECT_EQ(quarterTurnsOf(Quat{0.5f, 0.0f, 0.5f, 0.7071068f}), std::nullopt);
}

TEST(WinTolerance, WithoutAToleranceOnlyExactlyUprightAndTheOwnSlotCount) {
    // Two tiles, each accepted in all four turns, and both in class 0, so either may lie in the
    // other's slot.
    const WinTolerance everything{{{true, true, true, true}, {true, true, true, true}}, {0, 0}};
    const struct {
        const WinTolerance* tolerance;
        int turns;
        std::size_t tile, slot;
        bool upright, home;
    } cases[] = {
        {nullptr, 0, 0, 0, true, true},      {nullptr, 1, 0, 1, false, false},
        {nullptr, 2, 1, 0, false, false},    {nullptr, 4, 1, 1, true, true},
        {&everything, 2, 0, 1, true, true},  {&everything, 3, 1, 0, true, true},
        {&everything, 1, 5, 5, false, true},  // a tile the tolerance does not know keeps the exact test
    };
    // Each row checks two independent answers: the turn decides upright and the slot decides home.
    // Tile 5 with one turn in slot 5 is past the tolerance's two entries, so it is not upright yet
    // still home.
    for (const auto& c : cases) {
        const Quat q = quarterTurnedTimes(Quat::identity(), c.turns);
        EXPECT_EQ(countsUpright(c.tolerance, c.tile, q), c.upright) << c.turns << " " << c.tile;
        EXPECT_EQ(countsHome(c.tolerance, c.tile, c.slot), c.home) << c.tile << " in " << c.slot;
    }
}

TEST(WinTolerance, ATileCountsUprightOnlyInTheTurnsItLooksTheSameIn) {
    const WinTolerance halfRound{{{true, false, true, false}}, {0}};
    const bool want[4] = {true, false, true, false};
    for (int turns = 0; turns < 4; ++turns)
        EXPECT_EQ(countsUpright(&halfRound, 0, quarterTurnedTimes(Quat::identity(), turns)), want[turns])
            << turns;
}

// A rotate 2×2 or swap 3×3 progression scene with its tiles at home and upright, ready to be disturbed.
struct Board {
    // The engine is owned here, while controller and tiles only point into its loaded scene, so
    // they must not be used once that scene is gone.
    std::unique_ptr<platform::Engine> engine = std::make_unique<platform::Engine>();
    ProgressController* controller = nullptr;
    std::vector<platform::SceneObject*> tiles;

    explicit Board(bool swaps) {
        // The scene has to be registered before it can be loaded. Its builder is empty because the
        // constructor adds the objects itself.
        engine->sceneRegistry().add("1-1x2", [](platform::Scene&) {});
        engine->loadSceneNow("1-1x2");
        platform::Scene& scene = engine->scene();
        platform::SceneObject& holder = scene.createObject("GameControl");
        if (swaps)
            controller = &holder.addComponent<GameControlHard>();
        else
            controller = &holder.addComponent<GameControl>();
        for (std::size_t i = 0; i < controller->rules().tileCount; ++i) {
            platform::SceneObject& tile = scene.createObject("Tile" + std::to_string(i));
            tiles.push_back(&tile);
            controller->pictures.emplace_back(tile);
            if (!swaps) continue;
            // Slot numbers start at 1 while tile indexes start at 0, so tile 0 is at home with
            // number 1.
            tile.addComponent<LongKlick>().number = static_cast<std::int32_t>(i + 1);
            // The cast is unchecked. It holds because this line is reached only when swaps is
            // true, and then the controller is a GameControlHard.
            static_cast<SwapProgressController&>(*controller).pick.emplace_back(tile);
        }
        controller->keyRecord = "U1";
        controller->Lockey = "U1#";
        controller->UnlockID = "U1L";
    }
    void turn(std::size_t tile, int quarters) {
        // Sets the rotation outright and does not add to an earlier turn: calling this twice with
        // 1 leaves one quarter, not two.
        tiles[tile]->transform().setLocalRotation(quarterTurnedTimes(Quat::identity(), quarters));
    }
    // Works on swap boards only, since rotate tiles get no LongKlick. Only this tile's number
    // changes, so swapping two tiles takes two calls.
    void putInSlot(std::size_t tile, int slotNumber) {
        tiles[tile]->getComponent<LongKlick>()->number = slotNumber;
    }
    bool finishes(std::shared_ptr<const WinTolerance> tolerance) {
        // The tolerance has to be in place before the first step, or the frames below could judge
        // the board by the exact rule.
        controller->winTolerance = std::move(tolerance);
        for (int i = 0; i < 3; ++i) engine->step(0.5f);
        return controller->finnished;
    }
};

std::shared_ptr<const WinTolerance> toleranceOf(std::vector<std::array<bool, 4>> turns,
                                                std::vector<int> classes) {
    return std::make_shared<const WinTolerance>(WinTolerance{std::move(turns), std::move(classes)});
}

TEST(WinTolerance, ARotatePuzzleFinishesWithASymmetricTileTurnedOnlyWhenTolerant) {
    const std::array<bool, 4> plain{true, false, false, false};
    const std::array<bool, 4> halfRound{true, false, true, false};
    const struct {
        int turnsOfTile0;
        std::shared_ptr<const WinTolerance> tolerance;
        bool finishes;
        const char* what;
    } cases[] = {
        {2, nullptr, false, "the game's own picture: exact"},
        {2, toleranceOf({halfRound, plain, plain, plain}, {0, 1, 2, 3}), true, "looks the same half round"},
        {1, toleranceOf({halfRound, plain, plain, plain}, {0, 1, 2, 3}), false, "but not a quarter round"},
        {2, toleranceOf({plain, halfRound, plain, plain}, {0, 1, 2, 3}), false, "another tile's symmetry"},
        {0, nullptr, true, "all upright"},
    };
    // Each row gets a new board with its own engine, so a finish or a stored record from one row
    // cannot reach the next.
    for (const auto& c : cases) {
        Board board(false);
        board.turn(0, c.turnsOfTile0);
        EXPECT_EQ(board.finishes(c.tolerance), c.finishes) << c.what;
    }
}

TEST(WinTolerance, ASwapPuzzleFinishesWithTwinTilesSwappedOnlyWhenTolerant) {
    const std::vector<std::array<bool, 4>> plain(9, {true, false, false, false});
    const struct {
        std::shared_ptr<const WinTolerance> tolerance;
        bool finishes;
        const char* what;
    } cases[] = {
        {nullptr, false, "the game's own picture: exact"},
        {toleranceOf(plain, {0, 1, 2, 3, 4, 0, 6, 7, 8}), true, "tiles 1 and 6 look alike"},
        {toleranceOf(plain, {0, 1, 2, 3, 4, 5, 6, 7, 8}), false, "every tile different"},
        {toleranceOf(plain, {0, 1, 2, 3, 0, 5, 6, 7, 8}), false, "tile 1 looks like tile 5, not 6"},
    };
    for (const auto& c : cases) {
        Board board(true);
        // Tile 0 takes slot 6 and tile 5 takes slot 1, a plain exchange of the two. With classes
        // {0, 1, 2, 3, 4, 0, ...} both are in class 0, so each counts as home in the other's slot.
        // In the last row class 0 joins tiles 0 and 4 instead, and tile 5 keeps its own class.
        board.putInSlot(0, 6);
        board.putInSlot(5, 1);
        EXPECT_EQ(board.finishes(c.tolerance), c.finishes) << c.what;
    }
}

}  // namespace
}  // namespace zenvi::puzzle
