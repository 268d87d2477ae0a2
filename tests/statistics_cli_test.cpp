// A puzzle finished through the command line, then the statistics screen opened on the same save: the finish
// is counted once however long the whole picture stays, and the screen's totals, grid and pack rows show it.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>

#include "cli_play.h"

namespace zenvi::testing {
namespace {

// SharedSave runs the game again and again on one data directory, so each run finds what the one
// before it saved, and the test follows a single puzzle through that chain. It dumps the untouched
// board, works out from the tiles' rotations which taps solve it, plays those taps in a second
// run, then reads the save and dumps the screens that should show the result. The statistics
// screen is dumped once before the puzzle is played, since its zero totals exist only on a fresh
// save.
class SharedSave {
  public:
    // Both runs of a puzzle get the same fixed seed, so the board that was dumped is the board
    // that is played. The stream is a temporary, closed at the end of its statement, so the script
    // is complete on disk before the game starts. Each call overwrites the last script and output.
    GameRun play(const std::string& scene, const std::string& script) const {
        std::ofstream(file("script.txt")) << script;
        return runGame({"--headless", "--data-dir", data(), "--seed", "7", "--scene", scene, "--script",
                        file("script.txt")},
                       file("out.txt"));
    }
    // Runs a two-line script that dumps and quits at the same moment; for 0.5 the lines start with
    // 0.500000. A failed run records its output as a test failure and gives nullopt, which callers
    // assert on before using the dump.
    std::optional<Json> dumpAt(const std::string& scene, float at) const {
        const std::string when = std::to_string(at);
        const GameRun run = play(scene, when + " dump " + file("dump.json") + "\n" + when + " quit\n");
        if (run.status != 0) {
            ADD_FAILURE() << run.output;
            return std::nullopt;
        }
        std::ifstream in(file("dump.json"));
        std::stringstream text;
        text << in.rdbuf();
        return parseJson(text.str());
    }
    std::map<std::string, std::string> saved() const {
        return savedValues(runGame({"--data-dir", data(), "--print-save"}, file("save.txt")).output);
    }
    std::string file(const std::string& name) const { return (dir_.path() / name).string(); }

  private:
    std::string data() const { return (dir_.path() / "data").string(); }
    TempDir dir_{"zenvi-stats"};
};

// A missing object gives a text naming its path, so a failed comparison says which object was
// absent.
std::string textAt(const Json& dump, const std::string& path) {
    const Json* const object = objectAt(dump, path);
    return object == nullptr ? "(no " + path + ")" : (*object)["text"].text;
}

// Writes one tap line per quarter turn still needed, with the time running on across all tiles so
// that no two taps share a moment.
std::string solvingTaps(const Json& board, float at) {
    std::string script;
    for (const Json& object : board["objects"].items) {
        // rfind with position 0 only tries the start of the path, so this keeps the tiles and
        // skips everything else.
        if (object["path"].text.rfind("Puzzle/Tile", 0) != 0) continue;
        const Json& r = object["screenRect"];
        // The rectangle is left, top or bottom edge, width, height; adding half the size aims at
        // the middle. A left edge of 100 and a width of 50 give 125.
        const std::string x = std::to_string(r[0].number() + r[2].number() / 2);
        const std::string y = std::to_string(r[1].number() + r[3].number() / 2);
        // A tile turned once needs 4 - 1 = 3 more taps. An upright one gives 4 % 4 = 0 and gets
        // none, where 4 would spin it for nothing and spoil the fewest-taps result.
        for (int i = 0; i < (4 - quarterTurnsOf(object["rotation"])) % 4; ++i, at += 0.1f)
            script += std::to_string(at) + " tap " + x + " " + y + "\n";
    }
    return script + std::to_string(at + 6.0f) + " quit\n";  // the whole picture stays for six seconds
}

TEST(StatisticsCli, AFinishIsCountedOnceAndShownOnTheStatisticsScreen) {
    const SharedSave save;
    const auto before = save.dumpAt("Statistics", 0.5f);
    ASSERT_TRUE(before);
    EXPECT_EQ(textAt(*before, "Canvas/Totals/TotalValue1"), "0 из 461");
    EXPECT_TRUE(shown(*before, "Canvas/Totals/Welcome"));

    // The board is dumped at 3.5 s, the moment the first tap will fall in the next run. This run
    // quits without a tap, so it adds no finish to the save.
    const auto board = save.dumpAt("2-3x2", 3.5f);
    ASSERT_TRUE(board);
    const GameRun played = save.play("2-3x2", solvingTaps(*board, 3.5f));
    ASSERT_EQ(played.status, 0) << played.output;
    auto saved = save.saved();
    ASSERT_TRUE(saved.contains("2-3x2")) << "the puzzle was not finished";
    // One finish, although the solved picture stayed up for six seconds of frames before the quit.
    EXPECT_EQ(saved["Stat.finishes"], "1");
    EXPECT_EQ(saved["Stat.n.x2"], "1");
    EXPECT_EQ(saved["Stat.p.2"], "1");
    EXPECT_EQ(saved["Stat.lastPack"], "2");
    EXPECT_GT(std::stof(saved["Stat.seconds"]), 0.0f);
    EXPECT_EQ(saved["Stat.streak"], "1");

    const auto after = save.dumpAt("Statistics", 0.5f);
    ASSERT_TRUE(after);
    EXPECT_EQ(textAt(*after, "Canvas/Totals/TotalValue1"), "1 из 461");
    EXPECT_EQ(textAt(*after, "Canvas/Totals/TotalValue4"), "1 · рекорд 1");
    EXPECT_EQ(textAt(*after, "Canvas/Totals/Solved1"), "1 из 112");
    EXPECT_NE(textAt(*after, "Canvas/Totals/Best1"), "—");
    // The neighbouring grid stays at zero, so the finish was credited to its own grid only.
    EXPECT_EQ(textAt(*after, "Canvas/Totals/Solved2"), "0 из 84");
    EXPECT_EQ(textAt(*after, "Canvas/Totals/PackSolved2"), "1 из 32");
    EXPECT_FALSE(shown(*after, "Canvas/Totals/Welcome"));
    // The chart shows the pack just played, with one bar: the third level's.
    EXPECT_EQ(textAt(*after, "Canvas/Charts/BestTimes/Title"), "Рекорды: набор 2, лёгкие");
    EXPECT_TRUE(objectAt(*after, "Canvas/Charts/BestTimes/Bar3"));
    EXPECT_FALSE(objectAt(*after, "Canvas/Charts/BestTimes/Bar1"));
    EXPECT_TRUE(objectAt(*after, "Canvas/Charts/PerDay/Bar30"));  // today's

    // Solved by the fewest taps: three stars, on the screen's total, the level's button and the pack's card.
    EXPECT_EQ(saved["*2-3x2"], "3");
    EXPECT_EQ(textAt(*after, "Canvas/Totals/TotalValue2"), "3");
    const auto levels = save.dumpAt("Levels2", 0.5f);
    ASSERT_TRUE(levels);
    EXPECT_TRUE(shown(*levels, "Canvas/LevelSelectEasy/Level3/Stars/Star3"));
    EXPECT_FALSE(objectAt(*levels, "Canvas/LevelSelectEasy/Level3/Stars/Empty3"));
    EXPECT_FALSE(objectAt(*levels, "Canvas/LevelSelectEasy/Level2/Stars"));  // not played: no stars at all
    const auto menu = save.dumpAt("StartGame", 0.5f);
    ASSERT_TRUE(menu);
    EXPECT_EQ(textAt(*menu, "Canvas/SelectMenu/Packs/Pack2/Open/StarTotal/Count"), "3");
    EXPECT_FALSE(objectAt(*menu, "Canvas/SelectMenu/Packs/Pack1/Open/StarTotal"));
}

}  // namespace
}  // namespace zenvi::testing
