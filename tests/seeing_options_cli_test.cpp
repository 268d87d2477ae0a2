// The settings panel's options through the real binary: chosen by taps in one run, found and applied in the
// next; and reduced motion, which changes only what is drawn, leaves a solved puzzle's save exactly as it is.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "cli_play.h"
#include "platform/png.h"

namespace zenvi::testing {
namespace {

// Design pixels of the panel's switches, as a player taps them: the gear in the top bar, then the rows.
constexpr const char* kOpenSettings = "0.5 tap 680 1810\n";
constexpr const char* kLargerText = "1.0 tap 790 1160\n";
constexpr const char* kReducedMotion = "1.2 tap 790 970\n";
constexpr const char* kHighContrast = "1.4 tap 790 780\n";

// One data folder played through several runs, as a player's starts follow each other.
class Player {
  public:
    GameRun run(const std::string& scene, const std::string& script) const {
        std::ofstream(file("script.txt")) << script;
        return runGame({"--headless", "--data-dir", data(), "--seed", "7", "--scene", scene, "--script", file("script.txt")},
                       file("out.txt"));
    }
    std::map<std::string, std::string> saved() const {
        return savedValues(runGame({"--data-dir", data(), "--print-save"}, file("save.txt")).output);
    }
    std::optional<Json> json(const std::string& name) const {
        std::ifstream in(file(name));
        std::stringstream text;
        text << in.rdbuf();
        return parseJson(text.str());
    }
    std::string file(const std::string& name) const { return (dir_.path() / name).string(); }

  private:
    std::string data() const { return (dir_.path() / "data").string(); }
    TempDir dir_{"zenvi-seeing"};
};

// Pixels of the title's line bright enough to be its white letters.
int titleInk(const platform::Texture& frame) {
    int ink = 0;
    for (int y = 1140; y < 1300; ++y)
        for (int x = 0; x < frame.width(); ++x) {
            const platform::Pixel p = frame.at(x, y);
            if (p.r > 200 && p.g > 200 && p.b > 200) ++ink;
        }
    return ink;
}

TEST(SeeingOptionsCli, ChosenOnThePanelAreKeptAndAppliedOnTheNextStart) {
    const Player chosen, fresh;
    const GameRun choosing =
        chosen.run("StartGame", std::string(kOpenSettings) + kLargerText + kReducedMotion + kHighContrast + "2.0 quit\n");
    ASSERT_EQ(choosing.status, 0) << choosing.output;
    auto saved = chosen.saved();
    EXPECT_EQ(saved["LargerText"], "1");
    EXPECT_EQ(saved["ReducedMotion"], "1");
    EXPECT_EQ(saved["HighContrast"], "1");

    const std::string look = "0.5 key down\n1.0 screenshot " + chosen.file("menu.png") + "\n1.0 dump " +
                             chosen.file("menu.json") + "\n1.0 quit\n";
    ASSERT_EQ(chosen.run("StartGame", look).status, 0);
    std::string plainLook = look;
    for (std::size_t at; (at = plainLook.find(chosen.file(""))) != std::string::npos;)
        plainLook.replace(at, chosen.file("").size(), fresh.file(""));
    ASSERT_EQ(fresh.run("StartGame", plainLook).status, 0);

    // The focus ring's outer band is twice as thick with the high-contrast look.
    const auto withOptions = chosen.json("menu.json"), without = fresh.json("menu.json");
    ASSERT_TRUE(withOptions && without);
    const Json* thick = objectAt(*withOptions, "FocusRing/Dark0");
    const Json* thin = objectAt(*without, "FocusRing/Dark0");
    ASSERT_TRUE(thick && thin);
    EXPECT_NEAR((*thick)["screenRect"][3].number(), 2.0 * (*thin)["screenRect"][3].number(), 0.5);

    // The title is drawn larger: more of its line is covered by its letters.
    const auto large = platform::readPng(chosen.file("menu.png")), plain = platform::readPng(fresh.file("menu.png"));
    ASSERT_TRUE(large && plain);
    EXPECT_GT(titleInk(*large), titleInk(*plain) * 5 / 4);
}

// Taps every tile of the board in the dump upright, from 3.5 s on, 0.1 s apart.
std::string solvingScript(const Json& board) {
    std::string script;
    float at = 3.5f;
    for (const Json& object : board["objects"].items) {
        if (object["path"].text.rfind("Puzzle/Tile", 0) != 0) continue;
        const Json& r = object["screenRect"];
        for (int i = (4 - quarterTurnsOf(object["rotation"])) % 4; i > 0; --i, at += 0.1f)
            script += std::to_string(at) + " tap " + std::to_string(r[0].number() + r[2].number() / 2) + " " +
                      std::to_string(r[1].number() + r[3].number() / 2) + "\n";
    }
    return script + std::to_string(at + 6.0f) + " quit\n";
}

TEST(SeeingOptionsCli, ReducedMotionLeavesASolvedPuzzlesSaveAsItIs) {
    const Player still, moving;
    ASSERT_EQ(still.run("StartGame", std::string(kOpenSettings) + kReducedMotion + "2.0 quit\n").status, 0);
    ASSERT_EQ(moving.run("StartGame", std::string(kOpenSettings) + "2.0 quit\n").status, 0);
    ASSERT_EQ(still.saved()["ReducedMotion"], "1");

    // Both look at the board first, so both have started the same scenes as often.
    for (const Player* player : {&still, &moving})
        ASSERT_EQ(player->run("2-3x3", "3.5 dump " + player->file("board.json") + "\n3.5 quit\n").status, 0);
    const auto board = moving.json("board.json");
    ASSERT_TRUE(board);
    const std::string solve = solvingScript(*board);
    const GameRun a = still.run("2-3x3", solve), b = moving.run("2-3x3", solve);
    ASSERT_EQ(a.status, 0) << a.output;
    ASSERT_EQ(b.status, 0) << b.output;

    auto stillSave = still.saved(), movingSave = moving.saved();
    EXPECT_EQ(stillSave.erase("ReducedMotion"), 1u);
    EXPECT_EQ(stillSave["02L12"], "1") << "the puzzle was solved";
    EXPECT_EQ(stillSave, movingSave);
}

}  // namespace
}  // namespace zenvi::testing
