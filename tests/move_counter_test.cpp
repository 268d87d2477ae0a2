// The move counter on its own: par read at the hand-over (the scramble's last turns included), moves counted
// only while they count, the best moves and stars kept only when better, and par read again when the game
// turns a tile away itself.
#include "puzzle/move_counter.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "puzzle/par.h"
#include "puzzle/quarter_turn.h"
#include "puzzle/random_rot.h"
#include "puzzle/time_puzzle.h"

namespace zenvi::testing {
namespace {

using platform::Quat;
using platform::SceneObject;
using puzzle::MoveCounter;

constexpr float kFrame = 1.0f / 60.0f;

// A scene with tiles turned by the given quarter turns, at the places given (slot indices) when slots are asked for.
struct CountedScene {
    std::unique_ptr<platform::Engine> engine = std::make_unique<platform::Engine>();
    MoveCounter* counter = nullptr;
    puzzle::TimePuzzle* hint = nullptr;
    std::vector<SceneObject*> tiles;

    CountedScene(const std::vector<int>& turned, const std::vector<int>& places = {}) {
        engine->sceneRegistry().add("1-1x2", [](platform::Scene&) {});
        engine->loadSceneNow("1-1x2");
        platform::Scene& scene = engine->scene();
        counter = &scene.createObject(std::string(puzzle::kMoveCounterName)).addComponent<MoveCounter>();
        counter->savedKey = "1-1x2";
        hint = &scene.createObject("Hint").addComponent<puzzle::TimePuzzle>();
        counter->hint = hint;
        for (std::size_t i = 0; i < places.size(); ++i) {
            SceneObject& slot = scene.createObject("Slot" + std::to_string(i + 1));
            slot.transform().setPosition({100.0f * static_cast<float>(i), 0.0f, 0.0f});
            counter->slots.emplace_back(slot);
        }
        for (std::size_t i = 0; i < turned.size(); ++i) {
            SceneObject& tile = scene.createObject("Tile" + std::to_string(i + 1));
            tile.transform().setLocalRotation(puzzle::quarterTurnedTimes(Quat::identity(), turned[i]));
            if (!places.empty()) tile.transform().setPosition({100.0f * static_cast<float>(places[i]), 0.0f, 0.0f});
            tiles.push_back(&tile);
            counter->tiles.emplace_back(tile);
        }
        frames(1);
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) engine->step(kFrame);
    }
    void moves(int count) {
        for (int i = 0; i < count; ++i) puzzle::countMove(engine->scene());
    }
};

TEST(MoveCounterTest, ParIsReadFromTheTurnsAndThePlacesAtTheHandOver) {
    CountedScene rotate({1, 2, 3, 0});
    rotate.counter->handOver();
    EXPECT_EQ(rotate.counter->par, 3 + 2 + 1 + 0);
    // Tiles 1 and 2 in each other's slots, tile 3 home: one swap, and the turns.
    CountedScene swap({0, 1, 0}, {1, 0, 2});
    swap.counter->handOver();
    EXPECT_EQ(swap.counter->par, 1 + 3);
}

TEST(MoveCounterTest, MovesCountFromTheHandOverToTheFinishButNotUnderTheHint) {
    CountedScene scene({1, 1});
    scene.moves(2);
    EXPECT_EQ(scene.counter->moves, 0) << "before the hand-over";
    scene.counter->handOver();
    scene.moves(3);
    scene.hint->pointerDown = true;
    scene.moves(4);
    scene.hint->pointerDown = false;
    scene.moves(4);
    EXPECT_EQ(scene.counter->moves, 7);
    puzzle::finishMoves(scene.engine->scene());
    scene.moves(5);
    EXPECT_EQ(scene.counter->moves, 7) << "after the finish";
    EXPECT_EQ(scene.counter->stars, 2) << "7 moves against 6";
}

TEST(MoveCounterTest, TheFinishKeepsTheFewestMovesAndTheMostStarsEachOnItsOwn) {
    struct Case {
        int savedMoves, savedStars, extraMoves;
        int keptMoves, keptStars;
    };
    // Par is 2 here: 2 moves are three stars, 3 two, 4 one.
    for (const Case& c : {Case{0, 0, 0, 2, 3}, Case{5, 1, 1, 3, 2}, Case{3, 3, 2, 3, 3}, Case{2, 2, 2, 2, 2}}) {
        CountedScene scene({3, 3});
        platform::SavedState& store = scene.engine->store();
        if (c.savedMoves > 0) store.setInt("M1-1x2", c.savedMoves);
        if (c.savedStars > 0) store.setInt("*1-1x2", c.savedStars);
        scene.counter->handOver();
        scene.moves(2 + c.extraMoves);
        scene.counter->finish();
        EXPECT_EQ(store.getInt("M1-1x2", 0), c.keptMoves) << "saved " << c.savedMoves << ", extra " << c.extraMoves;
        EXPECT_EQ(store.getInt("*1-1x2", 0), c.keptStars) << "saved " << c.savedStars << ", extra " << c.extraMoves;
    }
}

// Six spin-ups, so that some still have turns to make that change where their tiles end.
TEST(MoveCounterTest, ParCountsTheScrambleTurnsStillToComeAtTheHandOver) {
    CountedScene scene({0, 0, 0, 0, 0, 0});
    for (SceneObject* const tile : scene.tiles) tile->addComponent<puzzle::RandomRot>();
    scene.frames(2);  // every spin-up has made its first turn and waits
    for (SceneObject* const tile : scene.tiles) ASSERT_TRUE(tile->getComponent<puzzle::RandomRot>()->spinning());
    scene.counter->handOver();
    scene.frames(120);  // the spin-ups are over
    int needed = 0;
    for (SceneObject* const tile : scene.tiles) {
        ASSERT_FALSE(tile->getComponent<puzzle::RandomRot>()->spinning());
        needed += puzzle::turnsToUpright(tile->transform().rotation());
    }
    EXPECT_EQ(scene.counter->par, needed);
}

TEST(MoveCounterTest, ATileTheGameTurnsAwayMakesParTheMovesSoFarAndWhatTheBoardNowNeeds) {
    CountedScene scene({1, 0});
    scene.counter->handOver();
    ASSERT_EQ(scene.counter->par, 3);
    scene.moves(3);
    scene.tiles[1]->transform().setLocalRotation(puzzle::quarterTurned(Quat::identity()));
    puzzle::boardTurnedAway(scene.engine->scene());
    EXPECT_EQ(scene.counter->par, 3 + 3 + 3) << "the first tile as it lay, and the one turned away";
}

}  // namespace
}  // namespace zenvi::testing
