// The screens over every puzzle: the play bar clear of the board in each family, the pause card's ways out,
// and back leading to the list the puzzle came from.
#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/saved_keys.h"
#include "platform/engine.h"
#include "platform/headless/headless_driver.h"
#include "platform/scene_object.h"
#include "platform/screen_rect.h"
#include "platform/widgets.h"
#include "progress/count_plus.h"
#include "scenes/game_assets.h"
#include "scenes/scene_catalog.h"

namespace zenvi::testing {
namespace {

using platform::Rect;
using platform::Vec2;

bool overlap(Rect a, Rect b) {
    return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

bool inside(Rect inner, Rect outer) {
    return inner.x >= outer.x && inner.y >= outer.y && inner.x + inner.width <= outer.x + outer.width &&
           inner.y + inner.height <= outer.y + outer.height;
}

Rect unite(Rect a, Rect b) {
    const float left = std::min(a.x, b.x), bottom = std::min(a.y, b.y);
    const float right = std::max(a.x + a.width, b.x + b.width), top = std::max(a.y + a.height, b.y + b.height);
    return {left, bottom, right - left, top - bottom};
}

std::string describe(Rect r) {
    return "[" + std::to_string(r.x) + ", " + std::to_string(r.y) + ", " + std::to_string(r.width) + " x " +
           std::to_string(r.height) + "]";
}

struct PuzzleScreen : ::testing::Test {
    scenes::GameAssets assets;  // outlives the registry's builders
    platform::Engine engine;
    platform::HeadlessDriver driver{engine};

    void SetUp() override {
        progress::CountPlus::curCount = 0;
        scenes::registerScenes(engine.sceneRegistry(), assets);
    }

    Rect rectOf(const std::string& path) {
        const platform::SceneObject* const found = driver.object(path);
        EXPECT_NE(found, nullptr) << path;
        if (found == nullptr) return {};
        return screenRectOf(*found, engine.camera()).value_or(Rect{});
    }

    // Every tile together, the tray around the swap tiles included.
    Rect boardRect() {
        std::optional<Rect> board;
        for (int i = 1; driver.object("Tile" + std::to_string(i)) != nullptr; ++i) {
            const Rect tile = rectOf("Tile" + std::to_string(i));
            board = board ? unite(*board, tile) : tile;
        }
        if (driver.object("Frame") != nullptr) board = unite(*board, rectOf("Frame"));
        return board.value_or(Rect{});
    }

    Rect screenRect() {
        return {0.0f, 0.0f, static_cast<float>(engine.screen().width()), static_cast<float>(engine.screen().height())};
    }

    void press(const std::string& path) {
        const platform::Vec3 at = driver.object(path)->transform().position();
        driver.tapAt(engine.clock().time(), Vec2{at.x, at.y});
        driver.step(3);
    }
};

// The controls along the top edge lie on the screen, apart from each other and from every tile, in portrait
// and in landscape alike.
TEST_F(PuzzleScreen, ThePlayBarKeepsClearOfTheBoardInEveryFamily) {
    const struct {
        const char* scene;
        bool landscape;
    } cases[] = {{"1-1x2", false},     {"1-1x3", false},        {"1-1x6", true},
                 {"1-1x3H", false},    {"1-1x4H", false},       {"1-1x8H", true},
                 {"1GameEasy", false}, {"4GameEasy4x4", false}, {"6GameEasy4x4", false},
                 {"1GameHard", false}, {"4GameHard4x4", false}};
    const char* const controls[] = {"Canvas/PlayScreen/BackButton", "Canvas/PlayScreen/Timer",
                                    "Canvas/PlayScreen/PodskazkaOn", "Canvas/PlayScreen/PauseButton"};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        ASSERT_TRUE(driver.load(c.scene));
        driver.runFor(4.0f);  // handed over
        ASSERT_EQ(engine.screen().isLandscape(), c.landscape);
        const Rect board = boardRect();
        EXPECT_TRUE(inside(board, screenRect())) << describe(board);
        std::vector<Rect> placed;
        for (const char* path : controls) {
            if (!driver.object(path)->activeInHierarchy()) continue;
            const Rect control = rectOf(path);
            EXPECT_TRUE(inside(control, screenRect())) << path << " " << describe(control);
            EXPECT_FALSE(overlap(control, board)) << path << " " << describe(control) << " on " << describe(board);
            for (const Rect other : placed) EXPECT_FALSE(overlap(control, other)) << path;
            placed.push_back(control);
        }
    }
}

// The texts and controls shown under `root`: none cut by the screen's edge, none touching another.
void expectLaidOutApart(PuzzleScreen& test, const std::string& root) {
    std::vector<std::pair<std::string, Rect>> shown;
    test.engine.scene().forEachObject([&](platform::SceneObject& o) {
        const bool widget = o.getComponent<platform::Text>() != nullptr || o.getComponent<platform::Button>() != nullptr;
        if (!widget || !o.activeInHierarchy() || o.path().rfind(root + "/", 0) != 0) return;
        if (const auto rect = screenRectOf(o, test.engine.camera())) shown.emplace_back(o.path(), *rect);
    });
    ASSERT_FALSE(shown.empty()) << root;
    for (std::size_t i = 0; i < shown.size(); ++i) {
        const auto& [path, rect] = shown[i];
        EXPECT_TRUE(inside(rect, test.screenRect())) << path << " " << describe(rect);
        for (std::size_t j = i + 1; j < shown.size(); ++j) {
            const auto& [otherPath, other] = shown[j];
            const bool nested = otherPath.rfind(path + "/", 0) == 0 || path.rfind(otherPath + "/", 0) == 0;
            EXPECT_TRUE(nested || !overlap(rect, other)) << path << " " << describe(rect) << " touches " << otherPath
                                                         << " " << describe(other);
        }
    }
}

// The pause card, the end panel and the row that stands in for it when it is folded, in every family.
TEST_F(PuzzleScreen, TheCardsAndPanelsKeepTheirTextsAndControlsApart) {
    for (const char* scene : {"1-1x2", "1-1x3", "1-1x6", "1-1x3H", "1-1x4H", "1-1x8H", "1GameEasy", "6GameEasy4x4",
                              "4GameHard4x4"}) {
        SCOPED_TRACE(scene);
        ASSERT_TRUE(driver.load(scene));
        driver.runFor(4.0f);
        press("PauseButton");
        expectLaidOutApart(*this, "Canvas/PauseMenu");
        press("ResumeButton");
        // The menu as the finish shows it, with the award rows where there are any, risen into place.
        driver.object("Canvas/MenuEnd")->setActive(true);
        if (platform::SceneObject* const award = driver.object("Canvas/MenuEnd/Panel/Coins")) award->setActive(true);
        driver.runFor(2.0f);
        expectLaidOutApart(*this, "Canvas/MenuEnd/Panel");
        driver.object("Canvas/MenuEnd/Panel")->setActive(false);
        driver.object("Canvas/MenuEnd/Folded")->setActive(true);
        expectLaidOutApart(*this, "Canvas/MenuEnd/Folded");
    }
}

// "Заново" starts the same puzzle afresh, "В меню" and back lead to the list it was chosen from; every way
// out leaves the game running at full speed.
TEST_F(PuzzleScreen, ThePauseCardAndBackLeadToTheSamePuzzleOrItsList) {
    const struct {
        const char* scene;
        std::vector<const char*> presses;
        const char* arrivesAt;
    } cases[] = {
        {"3-4x3", {"PauseButton", "RestartButton"}, "3-4x3"},
        {"3-4x3", {"PauseButton", "ToListButton"}, "Levels3"},
        {"3-4x3", {"BackButton"}, "Levels3"},
        {"5-2x8H", {"PauseButton", "ToListButton"}, "Levels5"},
        {"5-2x8H", {"BackButton"}, "Levels5"},
        {"2GameHard", {"PauseButton", "RestartButton"}, "2GameHard"},
        {"2GameHard", {"PauseButton", "ToListButton"}, "Showcase"},
        {"2GameHard", {"BackButton"}, "Showcase"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.scene) + " by " + c.presses.back());
        ASSERT_TRUE(driver.load(c.scene));
        driver.runFor(4.0f);
        for (const char* button : c.presses) press(button);
        EXPECT_EQ(engine.scene().name(), c.arrivesAt);
        EXPECT_EQ(engine.clock().timeScale(), 1.0f);
        if (engine.scene().name() == c.scene) EXPECT_FALSE(driver.object("PauseMenu")->activeSelf());
    }
}

TEST_F(PuzzleScreen, ResumeHidesTheCardAndTheClockRunsOn) {
    ASSERT_TRUE(driver.load("2-1x2"));
    driver.runFor(4.0f);
    press("PauseButton");
    EXPECT_TRUE(driver.object("PauseMenu")->activeSelf());
    EXPECT_LT(engine.clock().timeScale(), 0.01f);
    press("ResumeButton");
    EXPECT_FALSE(driver.object("PauseMenu")->activeSelf());
    EXPECT_EQ(engine.clock().timeScale(), 1.0f);
    EXPECT_EQ(engine.scene().name(), "2-1x2");
}

// The level scene opens on the difficulty saved when the player chose the list, hard lists included.
TEST_F(PuzzleScreen, BackShowsTheListOfTheChosenDifficulty) {
    for (const int difficulty : {0, 1}) {
        SCOPED_TRACE(difficulty);
        engine.store().setInt(core::keys::kDifficultyChoice, difficulty);
        ASSERT_TRUE(driver.load(difficulty == 1 ? "4-3x4H" : "4-3x2"));
        driver.runFor(4.0f);
        press("BackButton");
        driver.step(2);
        ASSERT_EQ(engine.scene().name(), "Levels4");
        EXPECT_EQ(driver.object("LevelSelectHard")->activeInHierarchy(), difficulty == 1);
        EXPECT_EQ(driver.object("LevelSelectEasy")->activeInHierarchy(), difficulty == 0);
    }
}

// The showcase with its own sounds keeps no best time, so its end menu has no record line to show.
TEST_F(PuzzleScreen, OnlyAShowcaseThatKeepsABestTimeShowsARecordLine) {
    const struct {
        const char* scene;
        bool recordLine;
    } cases[] = {{"6GameEasy4x4", false}, {"5GameEasy4x4", true}, {"1GameEasy", true}, {"6GameHard4x4", true},
                 {"1-1x2", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.scene);
        ASSERT_TRUE(driver.load(c.scene));
        driver.step();
        EXPECT_EQ(driver.object("Canvas/MenuEnd/Panel/Record") != nullptr, c.recordLine);
        EXPECT_EQ(driver.object("Canvas/MenuEnd/Panel/RecordLabel") != nullptr, c.recordLine);
    }
}

}  // namespace
}  // namespace zenvi::testing
