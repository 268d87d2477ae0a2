// A new player's first run, through the command line only: the splash, the logo and the menu, into pack 1's
// first puzzle, solved, back to the menu with the coins shown and the next level open; then a second run on
// the same save that starts where the progress stands.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "cli_play.h"

namespace zenvi::testing {
namespace {

// The start-up chain: 5 s of splash and 6.5 s of logo, then the menu.
constexpr float kMenuShown = 12.0f;

std::string tapOn(const Json& dump, const std::string& path, float at) {
    const Json* const object = objectAt(dump, path);
    if (object == nullptr) return "# no " + path + "\n";
    return std::to_string(at) + " tap " + (*object)["position"][0].text + " " + (*object)["position"][1].text + "\n";
}

std::string textOf(const Json& dump, const std::string& path) {
    const Json* const object = objectAt(dump, path);
    return object == nullptr ? "" : (*object)["text"].text;
}

// Taps every tile of a rotate puzzle until it is upright, from `at` on; returns the script and its end.
std::pair<std::string, float> solve(const Json& dump, float at) {
    std::string script;
    for (const Json& object : dump["objects"].items) {
        if (object["path"].text.rfind("Puzzle/Tile", 0) != 0) continue;
        const Json& r = object["screenRect"];
        const std::string point = std::to_string(r[0].number() + r[2].number() / 2) + " " +
                                  std::to_string(r[1].number() + r[3].number() / 2);
        for (int i = (4 - quarterTurnsOf(object["rotation"])) % 4; i > 0; --i, at += 0.1f)
            script += std::to_string(at) + " tap " + point + "\n";
    }
    return {script, at};
}

// Each step plays the whole script so far on an empty save, so that every run sees the same game up to its
// dump.
struct Replay {
    std::unique_ptr<ScriptedGame> game;
    std::optional<Json> dump;
};

Replay replay(const std::string& script, float dumpAt) {
    Replay run{std::make_unique<ScriptedGame>(), std::nullopt};  // no --scene: the run starts as a player's does
    run.dump = run.game->dumpAt(dumpAt, script);
    return run;
}

TEST(FirstRunTest, FromTheSplashToAPuzzleAndBackWithEverythingSaved) {
    const auto menu = replay("", kMenuShown).dump;
    ASSERT_TRUE(menu);
    EXPECT_EQ((*menu)["scene"].text, "StartGame");
    EXPECT_TRUE(shown(*menu, "Canvas/MainMenu"));
    EXPECT_EQ(textOf(*menu, "Canvas/MainMenu/Coins/CoinsT"), "0");

    // Play, then pack 1: its level scene comes after the fade.
    std::string script = tapOn(*menu, "Canvas/MainMenu/Play", kMenuShown) +
                         tapOn(*menu, "Canvas/SelectMenu/Packs/Pack1", kMenuShown + 0.5f);
    const float levelsShown = kMenuShown + 2.0f;
    const auto levels = replay(script, levelsShown).dump;
    ASSERT_TRUE(levels);
    ASSERT_EQ((*levels)["scene"].text, "Levels1");
    EXPECT_TRUE(shown(*levels, "Canvas/LevelSelectEasy/Level2/Lock"));

    // Level 1 is free; its puzzle opens after the fade, and waits for the player once its intro is over.
    script += tapOn(*levels, "Canvas/LevelSelectEasy/Level1", levelsShown);
    const float puzzleReady = levelsShown + 5.0f;
    const auto puzzle = replay(script, puzzleReady).dump;
    ASSERT_TRUE(puzzle);
    ASSERT_EQ((*puzzle)["scene"].text, "1-1x2");
    const auto [taps, solved] = solve(*puzzle, puzzleReady);
    script += taps;

    // The award is paid 3 s after the finish; then back to the menu, which opens on the pack selection.
    const float awardPaid = solved + 6.0f;
    const auto endMenu = replay(script, awardPaid).dump;
    ASSERT_TRUE(endMenu);
    script += tapOn(*endMenu, "Canvas/MenuEnd/Panel/MenuButton", awardPaid);
    const auto back = replay(script, awardPaid + 1.0f).dump;
    ASSERT_TRUE(back);
    EXPECT_EQ((*back)["scene"].text, "StartGame");
    EXPECT_TRUE(shown(*back, "Canvas/SelectMenu"));
    EXPECT_EQ(textOf(*back, "Canvas/SelectMenu/TopBar/Coins/CoinsT"), "20");
    script += tapOn(*back, "Canvas/SelectMenu/Packs/Pack1", awardPaid + 1.0f);
    Replay last = replay(script, awardPaid + 3.0f);
    const ScriptedGame& game = *last.game;
    const auto& reopened = last.dump;
    ASSERT_TRUE(reopened);
    EXPECT_EQ((*reopened)["scene"].text, "Levels1");
    EXPECT_FALSE(shown(*reopened, "Canvas/LevelSelectEasy/Level2/Lock")) << "finishing level 1 opens level 2";
    EXPECT_TRUE(shown(*reopened, "Canvas/LevelSelectEasy/Level3/Lock"));

    auto saved = game.saved();
    EXPECT_EQ(saved["01L1"], "1");
    EXPECT_EQ(saved["01L2"], "1");
    EXPECT_EQ(saved["coins"], "20");
    EXPECT_EQ(saved["Pack1"], "1");
    EXPECT_EQ(saved["MenuScreen"], "0") << "a quit on a level screen forgets the selection too";

    // The next run on the same save: the menu opens on its main screen, with the coins, and the level
    // stays open.
    const auto again = game.dumpAt(kMenuShown);
    ASSERT_TRUE(again);
    EXPECT_TRUE(shown(*again, "Canvas/MainMenu"));
    EXPECT_FALSE(shown(*again, "Canvas/SelectMenu"));
    EXPECT_EQ(textOf(*again, "Canvas/MainMenu/Coins/CoinsT"), "20");
    EXPECT_EQ(game.saved()["RateIt"], "2");
}

// The showcase: from the main menu to the picker, Play on the first card, the puzzle solved; the finish clip
// plays for 9.5 s before the end menu, and the best time is kept under the showcase's own key.
TEST(FirstRunTest, ThePickerLoadsAShowcaseWhoseFinishEndsInItsMenuWithTheRecordSaved) {
    const auto menu = replay("", kMenuShown).dump;
    ASSERT_TRUE(menu);
    std::string script = tapOn(*menu, "Canvas/MainMenu/Showcase", kMenuShown);
    const float pickerShown = kMenuShown + 1.5f;
    const auto picker = replay(script, pickerShown).dump;
    ASSERT_TRUE(picker);
    ASSERT_EQ((*picker)["scene"].text, "Showcase");
    script += tapOn(*picker, "Canvas/Play", pickerShown);
    const float puzzleReady = pickerShown + 4.5f;
    const auto puzzle = replay(script, puzzleReady).dump;
    ASSERT_TRUE(puzzle);
    ASSERT_EQ((*puzzle)["scene"].text, "1GameEasy");
    const auto [taps, solved] = solve(*puzzle, puzzleReady);
    script += taps;

    const auto clip = replay(script, solved + 9.0f).dump;
    ASSERT_TRUE(clip);
    EXPECT_TRUE(shown(*clip, "Canvas/VideoClip"));
    EXPECT_FALSE(shown(*clip, "Canvas/MenuEnd"));
    Replay last = replay(script, solved + 10.0f);
    ASSERT_TRUE(last.dump);
    EXPECT_TRUE(shown(*last.dump, "Canvas/MenuEnd"));  // over the clip, which goes on behind it
    auto saved = last.game->saved();
    ASSERT_TRUE(saved.contains("S1GameEasy"));
    EXPECT_GT(std::stof(saved["S1GameEasy"]), 0.0f);
    EXPECT_EQ(saved["S1GameEasy#"], "1");
}

}  // namespace
}  // namespace zenvi::testing
