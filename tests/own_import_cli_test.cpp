// Pictures into the game through the real binary: files named on the command line (a bad one named on
// standard error and in a message over the menu, the game starting all the same) and the picture browser
// driven by keys in a headless run.
#include <gtest/gtest.h>

#include <fstream>
#include <map>
#include <sstream>
#include <string>

#include "cli_play.h"
#include "game_process.h"
#include "json_reader.h"
#include "platform/png.h"
#include "temp_dir.h"

namespace zenvi::testing {
namespace {

// A file that was never written reads as empty text and goes to the parser like that, so the tests
// assert the result before using it.
std::optional<Json> readDump(const std::filesystem::path& file) {
    std::ifstream in(file);
    std::stringstream text;
    text << in.rdbuf();
    return parseJson(text.str());
}

// Each dead end returns a sentence, so the comparison in the test fails and prints which step
// found nothing. The first Text component in the list wins.
std::string textOf(const Json& dump, const std::string& path) {
    const Json* const object = objectAt(dump, path);
    if (object == nullptr) return "no " + path;
    for (const Json& component : (*object)["components"].items)
        if (component["class"].text == "Text") return component["fields"]["text"].text;
    return "no text on " + path;
}

// The folder comes back as the field holds it, a full path, and the dead ends answer in words as
// in textOf.
std::string browserFolder(const Json& dump) {
    const Json* const page = objectAt(dump, "Canvas/Page");
    if (page == nullptr) return "no page";
    for (const Json& component : (*page)["components"].items)
        if (component["class"].text == "BrowserPage") return component["fields"]["Folder"].text;
    return "no BrowserPage";
}

// The largest values, 47 * 5 = 235 and 31 * 7 = 217, still fit a byte. ASSERT_TRUE needs a
// function returning void, and its failure leaves only this helper: the calling test runs on.
void writePicture(const std::filesystem::path& file) {
    platform::Texture texture(48, 32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 48; ++x) texture.set(x, y, {static_cast<std::uint8_t>(x * 5), static_cast<std::uint8_t>(y * 7), 120, 255});
    ASSERT_TRUE(platform::writePng(file, texture));
}

TEST(AddPictureCliTest, ABadFileIsNamedOnStandardErrorAndOverTheMenuAndTheGameStartsAsAlways) {
    const TempDir dir;
    // The temporary stream closes at the end of the statement, so the bytes are written out before
    // the game starts.
    std::ofstream(dir.path() / "holiday.jpg") << "these bytes are no picture";
    const std::string dump = (dir.path() / "menu.json").string();
    const GameRun run = runGame({"--headless", "--data-dir", (dir.path() / "data").string(), "--seed", "7", "--until-scene",
                                 "StartGame", "--dump", dump, "--add-picture", (dir.path() / "holiday.jpg").string()},
                                dir.path() / "out.txt");
    ASSERT_EQ(run.status, 0) << run.output;
    // The name is expected twice: at the end of the quoted path, then alone in guillemets. The
    // search stops before the reason, whose wording is left free.
    EXPECT_NE(run.output.find("holiday.jpg\" not added: «holiday.jpg»: "), std::string::npos) << run.output;
    const std::optional<Json> menu = readDump(dump);
    ASSERT_TRUE(menu);
    EXPECT_EQ((*menu)["scene"].text, "StartGame");
    ASSERT_TRUE(shown(*menu, "SystemDialog/Panel"));
    EXPECT_EQ(textOf(*menu, "SystemDialog/Panel/Title"), "Не открылась");
    EXPECT_NE(textOf(*menu, "SystemDialog/Panel/Message").find("holiday.jpg"), std::string::npos);
}

TEST(AddPictureCliTest, AGoodFileGivenAsAPlainArgumentOpensTheCropScreenAfterTheOpening) {
    const TempDir dir;
    writePicture(dir.path() / "cat.png");
    const std::string dump = (dir.path() / "crop.json").string();
    const GameRun run = runGame({"--headless", "--data-dir", (dir.path() / "data").string(), "--seed", "7", "--until-scene",
                                 "OwnCrop", "--dump", dump, (dir.path() / "cat.png").string()},
                                dir.path() / "out.txt");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_NE(run.output.find("cat.png\" waits to be framed"), std::string::npos) << run.output;
    EXPECT_EQ(run.output.find("not added"), std::string::npos) << run.output;
    // The opening ran as always: the start values are written before the crop screen opens.
    const std::map<std::string, std::string> saved =
        savedValues(runGame({"--data-dir", (dir.path() / "data").string(), "--print-save"}, dir.path() / "save.txt").output);
    // Both runs name the same data directory, so what the first saved on its way to the crop
    // screen is read back here.
    EXPECT_EQ(saved.count("Pack1"), 1u);
    const std::optional<Json> crop = readDump(dump);
    ASSERT_TRUE(crop);
    EXPECT_EQ((*crop)["scene"].text, "OwnCrop");
}

TEST(PictureBrowserCliTest, KeysOpenAFolderLeadBackAndChooseAPictureForTheCropScreen) {
    const TempDir dir;
    const std::filesystem::path home = dir.path() / "home";
    // The key script depends on this layout: the folder Trip takes Tile0 and beach.png Tile1, and
    // another entry here could move them.
    std::filesystem::create_directories(home / "Pictures" / "Trip");
    writePicture(home / "Pictures" / "Trip" / "sea.png");
    writePicture(home / "Pictures" / "beach.png");
    const std::string inTrip = (dir.path() / "trip.json").string();
    const std::string back = (dir.path() / "back.json").string();
    const std::string chosen = (dir.path() / "chosen.json").string();
    // Each line starts with its time in seconds. The dumps stand between key presses, so each
    // records the state before the next key, and the chosen picture has from 2.75 to 4.5 to reach
    // the crop screen. No --until-scene is given, so the closing quit ends the run and must stay
    // after the last dump.
    std::ofstream(dir.path() / "keys.txt") << "0.5 key right\n"  // shows the focus on the first tile
                                              "0.75 key enter\n"  // the folder Trip
                                              "1.0 dump " << inTrip << "\n"
                                              "1.25 key up\n"     // to the pictures folder's button
                                              "1.5 button a\n"
                                              "2.0 dump " << back << "\n"
                                              "2.25 key down\n"  // to the folder's tile, then beach.png's
                                              "2.5 key right\n"
                                              "2.75 key enter\n"
                                              "4.5 dump " << chosen << "\n"
                                              "4.6 quit\n";
    // The inherited values are removed first, so the tester's own pictures folder or configuration
    // cannot lead the browser elsewhere. HOME then points into the test's folder, where Pictures
    // is the one to be found.
    std::vector<std::string> environment = environmentWithout({"HOME", "XDG_PICTURES_DIR", "XDG_CONFIG_HOME"});
    environment.push_back("HOME=" + home.string());
    const GameRun run = runGame({"--headless", "--data-dir", (dir.path() / "data").string(), "--scene", "PictureBrowser",
                                 "--script", (dir.path() / "keys.txt").string()},
                                dir.path() / "out.txt", environment);
    ASSERT_EQ(run.status, 0) << run.output;
    const std::optional<Json> trip = readDump(inTrip);
    ASSERT_TRUE(trip);
    EXPECT_EQ(browserFolder(*trip), (home / "Pictures" / "Trip").string());
    EXPECT_EQ(textOf(*trip, "Canvas/Page/Tile0/Name"), "sea.png");
    // The pictures folder fills two tiles and Trip only one, so a second tile shown here would be
    // left over from the folder before.
    EXPECT_FALSE(shown(*trip, "Canvas/Page/Tile1"));
    const std::optional<Json> pictures = readDump(back);
    ASSERT_TRUE(pictures);
    EXPECT_EQ(browserFolder(*pictures), (home / "Pictures").string());
    // The script's last right and enter rely on this place: with the two entries the other way
    // round, the same keys would open Trip.
    EXPECT_EQ(textOf(*pictures, "Canvas/Page/Tile1/Name"), "beach.png");
    const std::optional<Json> crop = readDump(chosen);
    ASSERT_TRUE(crop);
    EXPECT_EQ((*crop)["scene"].text, "OwnCrop");
}

}  // namespace
}  // namespace zenvi::testing
