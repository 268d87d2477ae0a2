// The puzzle scenes: which names build one, the pack's order, and a 2×2 puzzle played to its award.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/engine.h"
#include "platform/headless/headless_driver.h"
#include "platform/scene_object.h"
#include "platform/screen_rect.h"
#include "progress/count_plus.h"
#include "puzzle/progress_controller.h"
#include "puzzle/quarter_turn.h"
#include "scenes/game_assets.h"
#include "scenes/puzzle_scene_parts.h"
#include "scenes/rotate_puzzle_scene.h"
#include "scenes/scene_catalog.h"

namespace zenvi::testing {
namespace {

using platform::Vec2;
using puzzle::PuzzleKey;

TEST(PuzzleSceneRegistryTest, BuildsExactlyThePuzzleKeysOfBothLists) {
    scenes::GameAssets assets;
    const struct {
        const char* name;
        bool built;
    } cases[] = {{"3-5x2", true},   {"1-6x3", true},   {"14-2x6", true},  {"3-5x3H", true},  {"1-6x4H", true},
                 {"14-2x8H", true}, {"1-9x2", false},  {"1-3x6", false},  {"15-1x2", false}, {"1-9x3H", false},
                 {"1-7x4H", false}, {"1-3x8H", false}, {"x4H", false},    {"x2", false},     {"", false}};
    for (const auto& c : cases) EXPECT_EQ(static_cast<bool>(scenes::puzzleSceneBuilder(c.name, assets)), c.built) << c.name;
}

TEST(RotatePuzzleSceneTest, NextKeyWalksThePackListAndStopsAfterTheLast) {
    const struct {
        const char* key;
        std::optional<std::string> next;
    } cases[] = {{"2-1x2", "2-2x2"},   {"2-8x2", "2-1x3"},   {"2-5x3", "2-6x3"},     {"2-6x3", "2-1x6"},
                 {"2-1x6", "2-2x6"},   {"2-2x6", std::nullopt}, {"4-8x3H", "4-1x4H"}, {"4-6x4H", "4-1x8H"},
                 {"4-1x8H", "4-2x8H"}, {"4-2x8H", std::nullopt}};
    for (const auto& c : cases) {
        const std::optional<PuzzleKey> next = scenes::nextPuzzleKey(*PuzzleKey::parse(c.key));
        EXPECT_EQ(next ? std::optional<std::string>(next->text()) : std::nullopt, c.next) << c.key;
    }
}

// Quarter turns that bring a tile upright again.
int turnsToUpright(platform::Quat rotation) {
    int turns = 0;
    for (; turns < 4 && !puzzle::isUpright(rotation); ++turns) rotation = puzzle::quarterTurned(rotation);
    return turns;
}

struct PlayedPuzzleTest : ::testing::Test {
    scenes::GameAssets assets;  // outlives the registry's builders
    platform::Engine engine;
    platform::HeadlessDriver driver{engine};

    void SetUp() override {
        progress::CountPlus::curCount = 0;  // no hint carried over from another scene
        scenes::registerScenes(engine.sceneRegistry(), assets);
        ASSERT_TRUE(driver.load("1-1x2"));
    }

    // Taps every tile as often as it needs, a fifth of a second apart.
    void solve() {
        float at = engine.clock().time();
        for (int i = 1; i <= 4; ++i) {
            platform::SceneObject* const tile = driver.object("Puzzle/Tile" + std::to_string(i));
            ASSERT_NE(tile, nullptr) << i;
            const platform::Vec3 point = engine.camera().worldToScreen(tile->transform().position());
            for (int turns = turnsToUpright(tile->transform().rotation()); turns > 0; --turns) {
                driver.tapAt(at, Vec2{point.x, point.y});
                at += 0.2f;
            }
        }
        driver.runUntil(at + 0.5f);
    }
};

TEST_F(PlayedPuzzleTest, SolvingSavesTheRecordUnlocksAndPaysTheFullAward) {
    driver.runFor(5.0f);  // the intro and every tile's scramble are over
    ASSERT_FALSE(driver.object("MenuEnd")->activeSelf());
    solve();
    driver.runFor(5.0f);  // the award spins, then pays

    EXPECT_TRUE(driver.object("MenuEnd")->activeSelf());
    EXPECT_GT(driver.savedFloat("1-1x2"), 0.0f);
    EXPECT_EQ(driver.savedInt("1-1x2#"), 1);
    EXPECT_EQ(driver.savedInt("01L1"), 1);
    EXPECT_EQ(driver.savedInt("01L2"), 1);
    EXPECT_EQ(driver.savedInt("coins"), 10 + 5 + 5);

    // The next puzzle is open now, so the next button goes there.
    const platform::Vec3 next = driver.object("NextButton")->transform().position();
    driver.tapAt(engine.clock().time(), Vec2{next.x, next.y});
    driver.step(3);
    EXPECT_EQ(engine.scene().name(), "1-2x2");
}

TEST_F(PlayedPuzzleTest, AHintForfeitsItsBonusAndTheMenuWaitsForTheAward) {
    driver.runFor(5.0f);
    const auto pressAt = [&](const char* path) {
        const platform::Vec3 at = driver.object(path)->transform().position();
        driver.tapAt(engine.clock().time(), Vec2{at.x, at.y});
        driver.step(3);
    };
    pressAt("PodskazkaOn");
    EXPECT_EQ(progress::CountPlus::curCount, 1);
    driver.runFor(4.0f);  // the hint's picture has gone again
    solve();

    // Until the award is paid the menu's controls are out of reach and Next is not shown.
    driver.runFor(1.5f);  // the panel has risen into place
    EXPECT_TRUE(driver.object("MenuEnd")->activeSelf());
    EXPECT_EQ(driver.object("NextButton")->transform().localScale().x, 0.0f);
    pressAt("NextButton");
    pressAt("ReplayButton");  // would start the puzzle afresh, with the end menu hidden
    EXPECT_TRUE(driver.object("MenuEnd")->activeSelf());

    driver.runFor(5.0f);
    EXPECT_EQ(driver.savedInt("coins"), 10 + 0 + 5);
    EXPECT_FALSE(driver.object("DontTouch")->activeSelf());
    EXPECT_NEAR(driver.object("NextButton")->transform().localScale().x, 1.0f, 0.06f);
    pressAt("NextButton");
    EXPECT_EQ(engine.scene().name(), "1-2x2");
    EXPECT_EQ(progress::CountPlus::curCount, 0);  // the next puzzle starts with its bonus to win
}

// The end panel folds away to show the solved tiles, with a small row where the play bar was, and comes back.
TEST_F(PlayedPuzzleTest, TheEndPanelFoldsAwayOnceTheAwardIsPaidAndComesBack) {
    driver.runFor(5.0f);
    solve();
    const auto pressAt = [&](const char* path) {
        const platform::Vec3 at = driver.object(path)->transform().position();
        driver.tapAt(engine.clock().time(), Vec2{at.x, at.y});
        driver.step(3);
    };
    const auto folded = [&] { return !driver.object("Canvas/MenuEnd/Panel")->activeSelf(); };
    driver.runFor(1.5f);
    pressAt("FoldButton");
    EXPECT_FALSE(folded()) << "the guard holds the panel until the award is paid";
    driver.runFor(5.0f);

    pressAt("FoldButton");
    ASSERT_TRUE(folded());
    EXPECT_FALSE(driver.object("Canvas/MenuEnd/Dim")->activeSelf());
    EXPECT_TRUE(driver.object("Canvas/MenuEnd/Folded")->activeInHierarchy());
    EXPECT_TRUE(driver.object("Puzzle/Tile1")->activeInHierarchy()) << "the solved picture is what shows";
    const platform::Rect tile = *platform::screenRectOf(*driver.object("Puzzle/Tile1"), engine.camera());
    const platform::Rect unfold = *platform::screenRectOf(*driver.object("UnfoldButton"), engine.camera());
    EXPECT_GT(unfold.y, tile.y + tile.height) << "the row lies above the board";

    pressAt("UnfoldButton");
    EXPECT_FALSE(folded());
    EXPECT_TRUE(driver.object("Canvas/MenuEnd/Dim")->activeSelf());
    EXPECT_FALSE(driver.object("Canvas/MenuEnd/Folded")->activeSelf());
    pressAt("NextButton");
    EXPECT_EQ(engine.scene().name(), "1-2x2") << "the panel works as before";
}

// Each family gets its own controller and intro, and the big puzzles turn the screen to landscape.
TEST(RotatePuzzleFamiliesTest, EachFamilyHandsItsTilesToItsController) {
    const struct {
        const char* key;
        const char* controller;
        std::size_t tiles;
        bool landscape;
    } cases[] = {{"2-3x2", "GameControl", 4, false}, {"2-3x3", "GameControlSR", 9, false},
                 {"2-1x6", "GameControlLR", 18, true}};
    for (const auto& c : cases) {
        scenes::GameAssets assets;
        platform::Engine engine;
        platform::HeadlessDriver driver{engine};
        scenes::registerScenes(engine.sceneRegistry(), assets);
        ASSERT_TRUE(driver.load(c.key)) << c.key;
        driver.runFor(4.0f);
        EXPECT_EQ(engine.screen().isLandscape(), c.landscape) << c.key;
        EXPECT_EQ(driver.object("Intro"), nullptr) << c.key;  // handed over and gone
        const auto* control = driver.object("GameControl")->getComponent<puzzle::ProgressController>();
        ASSERT_NE(control, nullptr) << c.key;
        EXPECT_EQ(control->className(), c.controller);
        EXPECT_TRUE(control->enabled() && control->hasStarted()) << c.key;
        EXPECT_EQ(control->pictures.size(), c.tiles) << c.key;
        EXPECT_NE(driver.object("Puzzle/Tile" + std::to_string(c.tiles)), nullptr) << c.key;
    }
}

}  // namespace
}  // namespace zenvi::testing
