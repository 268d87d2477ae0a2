// The rate prompt and the analytics of real runs, through the command line only: three starts on one save,
// two puzzles played in the third, show the rate panel once and never again; the events of that play are in
// analytics.jsonl, and a run with --no-analytics writes none.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "cli_play.h"

namespace zenvi::testing {
namespace {

constexpr float kMenuShown = 12.0f;  // 5 s of splash and 6.5 s of logo
constexpr const char* kRatePanel = "Panels/RatePanel";

std::string tapOn(const Json& dump, const std::string& path, float at) {
    const Json* const object = objectAt(dump, path);
    if (object == nullptr) return "# no " + path + "\n";
    return std::to_string(at) + " tap " + (*object)["position"][0].text + " " + (*object)["position"][1].text + "\n";
}

std::string solvingTaps(const Json& dump, float& at) {
    std::string script;
    for (const Json& object : dump["objects"].items) {
        if (object["path"].text.rfind("Puzzle/Tile", 0) != 0) continue;
        const Json& r = object["screenRect"];
        const std::string point = std::to_string(r[0].number() + r[2].number() / 2) + " " +
                                  std::to_string(r[1].number() + r[3].number() / 2);
        for (int i = (4 - quarterTurnsOf(object["rotation"])) % 4; i > 0; --i, at += 0.1f)
            script += std::to_string(at) + " tap " + point + "\n";
    }
    return script;
}

std::string fileText(const std::string& path) {
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

// The script of one run from the menu: pack 1's first puzzle solved, Next into the second, back to the menu.
// Its places come from dumps of a scout game on a fresh save, which sees the same screens.
struct TwoPuzzles {
    std::string script;
    float backInMenu = 0.0f;
};

TwoPuzzles scoutTwoPuzzles() {
    TwoPuzzles plan;
    const auto step = [&plan](float at) {
        const ScriptedGame scout;
        return scout.dumpAt(at, plan.script);
    };
    const auto menu = step(kMenuShown);
    if (!menu) return plan;
    plan.script = tapOn(*menu, "Canvas/MainMenu/Play", kMenuShown) +
                  tapOn(*menu, "Canvas/SelectMenu/Packs/Pack1", kMenuShown + 0.5f);
    const auto levels = step(kMenuShown + 2.0f);
    if (!levels) return plan;
    plan.script += tapOn(*levels, "Canvas/LevelSelectEasy/Level1", kMenuShown + 2.0f);
    float at = kMenuShown + 7.0f;
    const auto first = step(at);
    if (!first) return plan;
    plan.script += solvingTaps(*first, at);
    const float paid = at + 6.0f;
    const auto end = step(paid);
    if (!end) return plan;
    plan.script += tapOn(*end, "Canvas/MenuEnd/Panel/NextButton", paid);
    const auto second = step(paid + 2.0f);
    if (!second) return plan;
    plan.script += tapOn(*second, "Canvas/PlayScreen/BackButton", paid + 2.0f);
    // Back from a puzzle leads to its pack's level list, and from there to the menu.
    const auto levelList = step(paid + 3.0f);
    if (!levelList) return plan;
    plan.script += tapOn(*levelList, "Canvas/TopBar/Back", paid + 3.0f);
    plan.backInMenu = paid + 5.0f;
    return plan;
}

TEST(RatePromptCliTest, ThirdStartWithTwoPuzzlesShowsTheRatePanelOnceAndTheEventsAreWritten) {
    const TwoPuzzles plan = scoutTwoPuzzles();
    ASSERT_GT(plan.backInMenu, 0.0f) << "the scout could not find its way:\n" << plan.script;

    const ScriptedGame game;
    for (int start = 1; start <= 2; ++start) {
        const auto menu = game.dumpAt(kMenuShown);
        ASSERT_TRUE(menu);
        EXPECT_FALSE(shown(*menu, kRatePanel)) << "start " << start;
    }
    const auto third = game.dumpAt(plan.backInMenu, plan.script);
    ASSERT_TRUE(third);
    EXPECT_EQ((*third)["scene"].text, "StartGame");
    EXPECT_TRUE(shown(*third, kRatePanel)) << "the third start, two puzzle scenes started, back in the menu";
    auto saved = game.saved();
    EXPECT_EQ(saved["RateIt"], "99");
    EXPECT_EQ(saved["RatePuzzle"], "2");
    EXPECT_EQ(saved["01L2"], "1") << "the first puzzle was solved";

    const auto fourth = game.dumpAt(plan.backInMenu, plan.script);
    ASSERT_TRUE(fourth);
    EXPECT_EQ((*fourth)["scene"].text, "StartGame");
    EXPECT_FALSE(shown(*fourth, kRatePanel)) << "shown once is enough";

    // Each of the two played runs opened pack 1 from its card.
    const std::string events = fileText(game.file("data/analytics.jsonl"));
    const std::string pack = R"("event":"Pack","parameters":{"level_name":"Levels1"})";
    const auto first = events.find(pack);
    ASSERT_NE(first, std::string::npos) << events;
    EXPECT_NE(events.find(pack, first + 1), std::string::npos) << events;
}

TEST(RatePromptCliTest, WithoutAnalyticsNothingIsWritten) {
    const ScriptedGame scout;
    const auto menu = scout.dumpAt(kMenuShown);
    ASSERT_TRUE(menu);
    const std::string script = tapOn(*menu, "Canvas/MainMenu/Play", kMenuShown) +
                               tapOn(*menu, "Canvas/SelectMenu/Packs/Pack1", kMenuShown + 0.5f);
    const ScriptedGame game("", {"--no-analytics"});
    const auto levels = game.dumpAt(kMenuShown + 2.0f, script);
    ASSERT_TRUE(levels);
    EXPECT_EQ((*levels)["scene"].text, "Levels1");
    EXPECT_FALSE(std::filesystem::exists(game.file("data/analytics.jsonl")));
}

}  // namespace
}  // namespace zenvi::testing
