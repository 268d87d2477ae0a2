// A photo of the player's own, played through the command line only: added with --add-picture, cut on the
// crop screen by taps, its puzzle solved by taps read from a dump, and its record found again by a later run
// of the game, on the collection's card as well as in the save.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "cli_play.h"
#include "own/rgba_picture.h"
#include "own_photo.h"
#include "platform/png.h"

namespace zenvi::testing {
namespace {

// One player's data folder, played by one run of the game after another.
class Sessions {
  public:
    std::string file(const std::string& name) const { return (dir_.path() / name).string(); }

    // Runs the script (which ends with its own quit) with the arguments; the dump it writes to
    // "dump.json", if any, read back.
    std::optional<Json> run(std::vector<std::string> arguments, const std::string& script) const {
        std::ofstream(file("script.txt")) << script;
        arguments.insert(arguments.begin(), {"--headless", "--data-dir", file("data"), "--seed", "7", "--script", file("script.txt")});
        std::filesystem::remove(file("dump.json"));
        const GameRun run = runGame(arguments, file("out.txt"));
        EXPECT_EQ(run.status, 0) << run.output;
        std::ifstream in(file("dump.json"));
        if (!in) return std::nullopt;
        std::stringstream text;
        text << in.rdbuf();
        return parseJson(text.str());
    }

    std::string dumpAt(float at) const {
        const std::string when = std::to_string(at);
        return when + " dump " + file("dump.json") + "\n" + when + " quit\n";
    }

    std::map<std::string, std::string> saved() const {
        return savedValues(runGame({"--data-dir", file("data"), "--print-save"}, file("save.txt")).output);
    }

  private:
    TempDir dir_{"zenvi-own-cli"};
};

std::string tapAt(float at, const Json& object) {
    const Json& r = object["screenRect"];
    return std::to_string(at) + " tap " + std::to_string(r[0].number() + r[2].number() / 2) + " " +
           std::to_string(r[1].number() + r[3].number() / 2) + "\n";
}

TEST(OwnPictureCli, AnAddedPhotoIsCutPlayedByTapsAndItsRecordOutlastsTheRun) {
    const Sessions player;
    const std::string photo = player.file("holiday.png");
    ASSERT_TRUE(platform::writePng(photo, own::toTexture(photoWithPlainSky(1400, 1000, 0.2f))));
    const std::vector<std::string> adding{"--add-picture", photo, "--scene", "OwnCrop"};

    const std::optional<Json> crop = player.run(adding, player.dumpAt(1.0f));
    ASSERT_TRUE(crop);
    ASSERT_EQ((*crop)["scene"].text, "OwnCrop");
    const Json* const grid = objectAt(*crop, "Canvas/Gridr2x2");
    const Json* const play = objectAt(*crop, "Canvas/Play");
    ASSERT_TRUE(grid && play);
    const std::optional<Json> started = player.run(adding, tapAt(1.0f, *grid) + tapAt(1.5f, *play) + player.dumpAt(4.0f));
    ASSERT_TRUE(started);
    ASSERT_EQ((*started)["scene"].text, "Own1");

    // A later run goes straight to the stored picture's puzzle; the same seed scrambles it the same way.
    const std::optional<Json> board = player.run({"--scene", "Own1"}, player.dumpAt(4.0f));
    ASSERT_TRUE(board);
    std::string taps;
    float at = 4.0f;
    int tiles = 0;
    for (const Json& object : (*board)["objects"].items) {
        if (object["path"].text.rfind("Puzzle/Tile", 0) != 0) continue;
        ++tiles;
        for (int turns = (4 - quarterTurnsOf(object["rotation"])) % 4; turns > 0; --turns, at += 0.1f) taps += tapAt(at, object);
    }
    ASSERT_EQ(tiles, 4);
    const std::optional<Json> finished = player.run({"--scene", "Own1"}, taps + player.dumpAt(at + 3.0f));
    ASSERT_TRUE(finished);
    const Json* const menu = objectAt(*finished, "Canvas/MenuEnd");
    ASSERT_TRUE(menu);
    EXPECT_EQ((*menu)["activeSelf"].boolean, true);

    const auto saved = player.saved();
    ASSERT_TRUE(saved.contains("U1"));
    EXPECT_GT(std::stof(saved.at("U1")), 0.0f);
    EXPECT_EQ(saved.contains("U1#") ? saved.at("U1#") : "", "1");
    EXPECT_EQ(saved.contains("coins") ? saved.at("coins") : "0", "0");

    const std::optional<Json> collection = player.run({"--scene", "OwnPictures"}, player.dumpAt(1.0f));
    ASSERT_TRUE(collection);
    const Json* const best = objectAt(*collection, "Canvas/Collection/Cards/Card1/Best");
    ASSERT_TRUE(best);
    EXPECT_EQ((*best)["text"].text.rfind("Рекорд ", 0), 0u) << (*best)["text"].text;
}

}  // namespace
}  // namespace zenvi::testing
