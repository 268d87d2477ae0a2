// What the screens tell by colour also reads without it: each state pair is told apart by a mark present in
// one only, or by a difference of brightness that survives red-, green- and blue-blind vision.
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "contrast.h"
#include "platform/colour_vision.h"
#include "platform/renderer.h"
#include "platform/screen_rect.h"
#include "scenes/style.h"
#include "screen_audit_game.h"

namespace zenvi::testing {
namespace {

using audit::AuditedGame;
using platform::ColourVision;

// Mean relative luminance of the object's screen rectangle as the vision sees it (none: as it is).
double brightness(AuditedGame& game, const std::string& path, std::optional<ColourVision> vision) {
    // Paints first, so that the pixels read below show the state the test has just brought about.
    game.renderer().paintPending();
    const platform::SceneObject* const object = game.driver().object(path);
    // The function returns a value, so the fatal assertions cannot be used. A missing object is
    // reported here and then measured as 0.
    EXPECT_NE(object, nullptr) << path;
    if (object == nullptr) return 0.0;
    const auto rect = platform::screenRectOf(*object, game.engine().camera());
    EXPECT_TRUE(rect) << path;
    if (!rect) return 0.0;
    // Works on a copy of the area, so simulating a colour vision does not alter the frame that the
    // next measurement reads.
    platform::Texture area = platform::copyPixels(
        game.renderer().frame(), {static_cast<int>(rect->x), static_cast<int>(rect->y), static_cast<int>(rect->width),
                                  static_cast<int>(rect->height)});
    if (vision) platform::simulateColourVision(area, *vision);
    double sum = 0.0;
    for (const platform::Pixel p : area.pixels()) sum += luminance({p.r / 255.0f, p.g / 255.0f, p.b / 255.0f, 1.0f});
    // An empty rectangle counts as black instead of dividing by zero.
    return area.pixels().empty() ? 0.0 : sum / static_cast<double>(area.pixels().size());
}

// False both for an object that does not exist and for one hidden by itself or by a parent, so a
// negative check accepts either.
bool shown(AuditedGame& game, const std::string& path) {
    const platform::SceneObject* const object = game.driver().object(path);
    return object != nullptr && object->activeInHierarchy();
}

TEST(ColourMarks, TheChosenDifficultyCarriesATickAndStandsOutInEveryVision) {
    AuditedGame game;
    game.open("Levels1");
    game.wait(0.5f);
    EXPECT_TRUE(shown(game, "Canvas/Difficulty/EasyOn/Chosen"));
    EXPECT_TRUE(shown(game, "Canvas/Difficulty/HardOff"));
    // The side that is not chosen has no tick object at all, which is stricter than having a
    // hidden one.
    EXPECT_EQ(game.driver().object("Canvas/Difficulty/HardOff/Chosen"), nullptr);
    // Both sides are about as bright on the whole; the tick is what tells them apart, white on teal.
    const platform::Image* const tick = game.driver().object("Canvas/Difficulty/EasyOn/Chosen")->getComponent<platform::Image>();
    ASSERT_NE(tick, nullptr);
    for (const ColourVision vision : platform::kColourVisions) {
        // The simulation takes 8-bit pixels while contrast takes colours from 0 to 1, so each
        // channel is rounded to a byte and back: 0.5 becomes 128 and returns as about 0.502.
        const auto seen = [vision](platform::Color c) {
            const platform::Pixel p = platform::seenWith(vision, {static_cast<std::uint8_t>(std::lround(c.r * 255)),
                                                                  static_cast<std::uint8_t>(std::lround(c.g * 255)),
                                                                  static_cast<std::uint8_t>(std::lround(c.b * 255)), 255});
            return platform::Color{p.r / 255.0f, p.g / 255.0f, p.b / 255.0f, 1.0f};
        };
        EXPECT_GE(contrast(seen(tick->color()), seen(scenes::palette::primary)), 3.0) << platform::colourVisionName(vision);
    }
    // The tap has to move the mark as well: the ticked "on" object of the hard side appears and
    // that of the easy side goes.
    game.tap("Canvas/Difficulty/HardOff");
    game.wait(0.3f);
    EXPECT_TRUE(shown(game, "Canvas/Difficulty/HardOn/Chosen"));
    EXPECT_FALSE(shown(game, "Canvas/Difficulty/EasyOn"));
}

TEST(ColourMarks, LockedLevelsAndPacksShowTheirLock) {
    AuditedGame game;
    game.open("Levels1");
    game.wait(0.5f);
    // The first level is open in a new game, so its lock must be absent while the second level
    // shows one. The packs below are checked the same way.
    EXPECT_FALSE(shown(game, "Canvas/LevelSelectEasy/Level1/Lock"));
    EXPECT_TRUE(shown(game, "Canvas/LevelSelectEasy/Level2/Lock"));
    game.open("StartGame");
    game.tap("Canvas/MainMenu/Play");
    game.wait(0.6f);
    EXPECT_FALSE(shown(game, "Canvas/SelectMenu/Packs/Pack1/Lock"));
    EXPECT_TRUE(shown(game, "Canvas/SelectMenu/Packs/Pack3/Lock/LockIcon"));
}

TEST(ColourMarks, APressedOrDisabledButtonIsDarkerInEveryVision) {
    AuditedGame game;
    game.open("StartGame");
    game.wait(0.5f);
    const std::string play = "Canvas/MainMenu/Play";
    double normal[3];
    // Measured before the press, once for each vision, so every later value is compared with the
    // same vision's own starting point.
    for (std::size_t i = 0; i < 3; ++i) normal[i] = brightness(game, play, platform::kColourVisions[i]);
    const auto rect = platform::screenRectOf(*game.driver().object(play), game.engine().camera());
    ASSERT_TRUE(rect);
    // Pressed at its centre and not released, so the button is still held down while it is
    // measured.
    game.driver().press({rect->x + rect->width * 0.5f, rect->y + rect->height * 0.5f});
    game.frames(2);
    // At least 15 % darker: a button of brightness 0.40 must fall below 0.34 in each of the three
    // visions.
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_LT(brightness(game, play, platform::kColourVisions[i]), normal[i] * 0.85)
            << platform::colourVisionName(platform::kColourVisions[i]);

    AuditedGame puzzle;
    puzzle.open("1-1x2");
    puzzle.wait(0.5f);  // the hint waits for the intro to hand over
    const std::string hint = "Canvas/PlayScreen/PodskazkaOn";
    double disabled[3];
    // Taken half a second into the scene, while the hint is still disabled; the same button
    // measured after the intro is the comparison.
    for (std::size_t i = 0; i < 3; ++i) disabled[i] = brightness(puzzle, hint, platform::kColourVisions[i]);
    puzzle.wait(4.0f);
    // The enabled button must be more than a fifth brighter, so 0.20 while disabled needs over
    // 0.24 here.
    for (std::size_t i = 0; i < 3; ++i)
        EXPECT_GT(brightness(puzzle, hint, platform::kColourVisions[i]), disabled[i] * 1.2)
            << platform::colourVisionName(platform::kColourVisions[i]);
}

TEST(ColourMarks, TheStoppedRedTimeOfTheSoundShowcaseHasItsMark) {
    AuditedGame game;
    game.open("6GameEasy4x4");
    game.wait(4.0f);
    // The lookup finds the mark while it is inactive, so one pointer serves for the check before
    // the grid is solved and for the one after.
    const platform::SceneObject* const mark = game.driver().object("StoppedMark");
    ASSERT_NE(mark, nullptr);
    EXPECT_FALSE(mark->activeSelf()) << "while the clock runs";
    game.solveGrid();
    game.wait(10.5f);
    EXPECT_TRUE(mark->activeSelf()) << "once the time has stopped and turned red";
}

}  // namespace
}  // namespace zenvi::testing
