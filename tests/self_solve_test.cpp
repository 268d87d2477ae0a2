// No puzzle solves itself: left alone, every family's scramble hands its puzzle over unsolved and never
// finishes it afterwards, at a smooth frame rate and at a crawling one.
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <string_view>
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
    bool showcase;
};

const std::vector<Family> kFamilies = {
    {"1-1x2", false},  {"1-1x3", false},        {"1-1x6", false},        {"1-1x3H", false},
    {"1-1x4H", false}, {"1-1x8H", false},       {"1GameEasy", true},     {"4GameEasy4x4", true},
    {"6GameEasy4x4", true}, {"1GameHard", true}, {"4GameHard4x4", true},
};

// Left alone, the 2×2 puzzles came out whole by chance in one start in forty at a smooth frame rate, so
// they get many seeds there; at a crawl every tile turned in step and every rotate puzzle came out whole,
// so a few seeds of each family tell.
struct Pace {
    float frameSeconds;
    int seeds;      // of every family
    int seeds2x2;   // of the 2×2 puzzles
};
constexpr Pace kPaces[] = {{1.0f / 60.0f, 3, 150}, {0.25f, 3, 3}};

TEST(SelfSolveTest, NoFamilyIsHandedOverWholeOrFinishesWithoutInput) {
    scenes::GameAssets assets;  // outlives the registry's builders
    for (const Pace& pace : kPaces) {
        platform::Engine engine;
        platform::HeadlessDriver driver{engine, pace.frameSeconds};
        scenes::registerScenes(engine.sceneRegistry(), assets);
        for (const Family& family : kFamilies) {
            const int seeds = std::string_view(family.scene) == "1-1x2" ? pace.seeds2x2 : pace.seeds;
            for (int seed = 1; seed <= seeds; ++seed) {
                engine.random().seed(static_cast<std::uint64_t>(seed));
                ASSERT_TRUE(driver.load(family.scene)) << family.scene;
                const Outcome seen = family.showcase ? watch<puzzle::ShowcaseController>(driver)
                                                     : watch<puzzle::ProgressController>(driver);
                const std::string run = std::string(family.scene) + " seed " + std::to_string(seed) + " frame " +
                                        std::to_string(pace.frameSeconds);
                EXPECT_FALSE(seen.wholeAtHandOver) << run;
                EXPECT_FALSE(seen.finished) << run;
            }
        }
    }
}

}  // namespace
}  // namespace zenvi::testing
