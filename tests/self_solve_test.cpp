// No puzzle solves itself: left alone, every family's scramble hands its puzzle over unsolved and never
// finishes it afterwards, at a smooth frame rate and at a crawling one.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/engine.h"
#include "platform/headless/headless_driver.h"
#include "platform/scene_object.h"
#include "puzzle/long_press_drag.h"
#include "puzzle/progress_controller.h"
#include "puzzle/quarter_turn.h"
#include "puzzle/showcase_controller.h"
#include "scenes/game_assets.h"
#include "scenes/scene_catalog.h"

namespace zenvi::testing {
namespace {

using platform::Ref;
using platform::SceneObject;

// Whole as the player sees it: every tile upright and, where tiles swap, each in its home slot.
bool looksWhole(const std::vector<Ref<SceneObject>>& tiles) {
    for (std::size_t i = 0; i < tiles.size(); ++i) {
        const SceneObject* const tile = tiles[i].get();
        if (tile == nullptr || !puzzle::isUpright(tile->transform().rotation())) return false;
        const puzzle::LongPressDrag* const slot = tile->getComponent<puzzle::LongPressDrag>();
        if (slot != nullptr && slot->number != static_cast<std::int32_t>(i + 1)) return false;
    }
    return true;
}

// What a run shows of its controller, whichever family it is.
struct Outcome {
    bool wholeAtHandOver = false;
    bool finished = false;
};

template <class Controller>
Outcome watch(platform::HeadlessDriver& driver) {
    const auto* const control = driver.object("GameControl")->getComponent<Controller>();
    Outcome seen;
    if (control == nullptr) {
        ADD_FAILURE() << "no controller of the expected family";
        return seen;
    }
    // The intro is gone at the end of the frame in which it handed over.
    for (int frame = 0; frame < 2000 && driver.object("Intro") != nullptr; ++frame) driver.step();
    EXPECT_EQ(driver.object("Intro"), nullptr);
    seen.wholeAtHandOver = looksWhole(control->pictures);
    driver.runFor(2.0f);  // longer than any tile's spin-up still has to go
    seen.finished = control->finnished;
    return seen;
}

struct Family {
    const char* scene;
    int seeds;
    bool showcase;
};

// The 2×2 puzzles came out whole by chance in one start in forty at a smooth rate, so they get the most
// seeds; at a crawl every tile turned in step and every rotate puzzle came out whole.
const std::vector<Family> kFamilies = {
    {"1-1x2", 150, false},  {"1-1x3", 40, false},        {"1-1x6", 10, false},
    {"1-1x3H", 10, false},  {"1-1x4H", 5, false},        {"1-1x8H", 3, false},
    {"1GameEasy", 20, true}, {"4GameEasy4x4", 10, true}, {"6GameEasy4x4", 10, true},
    {"1GameHard", 5, true}, {"4GameHard4x4", 5, true},
};

TEST(SelfSolveTest, NoFamilyIsHandedOverWholeOrFinishesWithoutInput) {
    scenes::GameAssets assets;  // outlives the registry's builders
    for (const float frameSeconds : {1.0f / 60.0f, 0.25f}) {
        platform::Engine engine;
        platform::HeadlessDriver driver{engine, frameSeconds};
        scenes::registerScenes(engine.sceneRegistry(), assets);
        for (const Family& family : kFamilies) {
            for (int seed = 1; seed <= family.seeds; ++seed) {
                engine.random().seed(static_cast<std::uint64_t>(seed));
                ASSERT_TRUE(driver.load(family.scene)) << family.scene;
                const Outcome seen = family.showcase ? watch<puzzle::ShowcaseController>(driver)
                                                     : watch<puzzle::ProgressController>(driver);
                const std::string run =
                    std::string(family.scene) + " seed " + std::to_string(seed) + " frame " + std::to_string(frameSeconds);
                EXPECT_FALSE(seen.wholeAtHandOver) << run;
                EXPECT_FALSE(seen.finished) << run;
            }
        }
    }
}

}  // namespace
}  // namespace zenvi::testing
