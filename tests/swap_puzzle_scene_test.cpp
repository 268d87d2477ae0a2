// The swap puzzle scenes: the canvas deaf through the intro, a carry that swaps two
// tiles with their slot numbers following, a short press that turns, and a win that needs every tile home.
#include <gtest/gtest.h>

#include <string>

#include "platform/engine.h"
#include "platform/headless/headless_driver.h"
#include "platform/scene_object.h"
#include "progress/count_plus.h"
#include "puzzle/long_press_drag.h"
#include "puzzle/quarter_turn.h"
#include "puzzle/swap_controller.h"
#include "scenes/game_assets.h"
#include "scenes/scene_catalog.h"
#include "scenes/swap_board.h"
#include "scenes/swap_puzzle_scene.h"

namespace zenvi::testing {
namespace {

using platform::SceneObject;
using platform::Vec2;

// Members are destroyed in reverse order, so the driver goes before the engine it refers to, and
// the assets handed to the scenes outlive both.
struct SwapScene : ::testing::Test {
    scenes::GameAssets assets;
    platform::Engine engine;
    platform::HeadlessDriver driver{engine};

    void SetUp() override {
        // The counter is static and would otherwise carry its value from one test into the next.
        progress::CountPlus::curCount = 0;
        scenes::registerScenes(engine.sceneRegistry(), assets);
        ASSERT_TRUE(driver.load("1-1x4H"));
    }
    // The result is dereferenced at once, so the scene must be loaded and the number must belong
    // to a tile in the grid, 1 to 16.
    SceneObject& tile(int number) { return *driver.object("CanvasPZ/Puzzle/Tile" + std::to_string(number)); }
    // The tests feed this position straight to the pointer, so it has to be the tile's place on
    // the screen, with z dropped.
    Vec2 placeOf(int number) {
        const platform::Vec3 at = tile(number).transform().position();
        return {at.x, at.y};
    }
    puzzle::LongKlick& klick(int number) { return *tile(number).getComponent<puzzle::LongKlick>(); }
    platform::Button& hintButton() { return *driver.object("PodskazkaOn")->getComponent<platform::Button>(); }
    // Holds the pointer on a tile past the hold time; the tile is carried from then on.
    void pickUp(int number) {
        driver.press(placeOf(number));
        driver.runFor(scenes::kTileHoldSeconds + 0.1f);
    }
};

TEST_F(SwapScene, TilesIgnoreThePointerUntilTheIntroHandsOver) {
    driver.runUntil(2.5f);  // shuffling
    pickUp(5);
    EXPECT_FALSE(klick(5).dragging);
    EXPECT_FALSE(klick(5).pointerDown);
    // Letting go ends the ignored press, so the one after the intro starts afresh.
    driver.release(placeOf(5));
    driver.runUntil(3.5f);
    pickUp(5);
    EXPECT_TRUE(klick(5).dragging);
}

TEST_F(SwapScene, ACarryDroppedOnATileSwapsThemAndTheirSlotsFollow) {
    driver.runUntil(5.0f);
    const Vec2 first = placeOf(1), second = placeOf(2);
    // After the shuffle a tile's slot number need not match its own number, so both are noted
    // before anything moves.
    const int firstSlot = klick(1).number, secondSlot = klick(2).number;
    pickUp(1);
    ASSERT_TRUE(klick(1).dragging);
    EXPECT_FALSE(hintButton().enabled()) << "no hint while a tile is in hand";
    driver.step();
    EXPECT_GT(tile(1).transform().localScale().x, 1.0f) << "the tile in hand is drawn lifted";
    // Stopping between the two places shows that the tile follows the pointer itself instead of
    // jumping to a slot.
    const Vec2 halfway{(first.x + second.x) / 2, (first.y + second.y) / 2};
    driver.move(halfway);
    driver.step();
    EXPECT_EQ(placeOf(1), halfway);
    driver.move(second);
    // The move gets a frame of its own before the release, so the drop happens with the tile
    // already over its target.
    driver.step();
    driver.release(second);
    driver.step(3);
    EXPECT_EQ(placeOf(1), second);
    EXPECT_EQ(placeOf(2), first);
    EXPECT_EQ(klick(1).number, secondSlot);
    EXPECT_EQ(klick(2).number, firstSlot);
    EXPECT_TRUE(hintButton().enabled());
    EXPECT_EQ(tile(1).transform().localScale().x, 1.0f);
}

TEST_F(SwapScene, AShortPressTurnsTheTileAndALongOneDoesNot) {
    driver.runUntil(5.0f);
    // The shuffle may leave the tile at some other turn, so the expected result is worked out from
    // this one.
    const platform::Quat before = tile(3).transform().rotation();
    driver.tapAt(engine.clock().time(), placeOf(3));
    driver.step(3);
    EXPECT_EQ(tile(3).transform().rotation(), puzzle::quarterTurned(before));
    const Vec2 place = placeOf(3);
    pickUp(3);
    driver.release(place);  // dropped where it was picked up: it goes back, unturned
    driver.step(3);
    // Still one quarter turn from the start: the long press has added none.
    EXPECT_EQ(tile(3).transform().rotation(), puzzle::quarterTurned(before));
    EXPECT_EQ(placeOf(3), place);
}

TEST_F(SwapScene, UprightTilesWinOnlyWhenEveryOneLiesInItsOwnSlot) {
    driver.runUntil(5.0f);
    auto& control = *driver.object("GameControl")->getComponent<puzzle::ProgressController>();
    // Tile N is at home in the slot object with the same number, wherever the shuffle has put the
    // tile.
    const auto homeOf = [&](int number) {
        const platform::Vec3 at = driver.object("CanvasPZ/Puzzle/Slot" + std::to_string(number))->transform().position();
        return at;
    };
    for (int number = 1; number <= 16; ++number) {
        tile(number).transform().setRotation(platform::Quat::identity());
        tile(number).transform().setPosition(homeOf(number));
    }
    // Tiles 1 and 2 trade places before any frame runs, so the controller doesn't see the finished
    // grid too early. All 16 are upright and 14 are at home, which leaves position as the one
    // thing wrong.
    tile(1).transform().setPosition(homeOf(2));
    tile(2).transform().setPosition(homeOf(1));
    driver.runFor(0.5f);
    EXPECT_FALSE(control.finnished) << "two tiles in each other's slots";
    tile(1).transform().setPosition(homeOf(1));
    tile(2).transform().setPosition(homeOf(2));
    // The controller needs frames to notice the change, since moving tiles by hand bypasses the
    // drag.
    driver.runFor(0.5f);
    EXPECT_TRUE(control.finnished);
    EXPECT_FALSE(driver.object("CanvasPZ/Puzzle")->activeSelf()) << "the grid goes at the finish";
    EXPECT_TRUE(driver.object("WholePicture")->activeInHierarchy());
}

}  // namespace
}  // namespace zenvi::testing
