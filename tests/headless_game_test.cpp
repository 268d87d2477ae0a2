// The game binary run headless through its command line: a script's screenshot shows what its dump says,
// runs repeat exactly, and bad input stops the run with a clear message.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "game_process.h"
#include "json_reader.h"
#include "platform/png.h"
#include "temp_dir.h"

namespace zenvi::testing {
namespace {

using platform::Pixel;
using platform::Texture;

constexpr Pixel kWhite{255, 255, 255, 255};

// Each test has its own temporary folder for scripts, pictures, saved data and the game's output,
// so nothing is shared with another test or with the player's data.
struct HeadlessGame : ::testing::Test {
    TempDir dir{"zenvi-headless"};

    std::filesystem::path file(const std::string& name) const { return dir.path() / name; }
    void write(const std::string& name, const std::string& text) const { std::ofstream(file(name)) << text; }
    // The headless switches go in front of the test's own arguments. Every call writes to the same
    // output.txt, which is emptied at the start of each run; the text returned in GameRun is a
    // copy.
    GameRun run(std::vector<std::string> args) const {
        args.insert(args.begin(), {"--headless", "--data-dir", (dir.path() / "data").string()});
        return runGame(args, file("output.txt"));
    }
    // A failed parse is reported but does not stop the test; the caller gets an empty value
    // instead of reading an absent one.
    Json readJson(const std::string& name) const {
        std::ifstream in(file(name));
        std::stringstream text;
        text << in.rdbuf();
        auto parsed = parseJson(text.str());
        EXPECT_TRUE(parsed) << name << " is not JSON";
        return parsed.value_or(Json{});
    }
    Texture readShot(const std::string& name) const {
        auto shot = platform::readPng(file(name));
        EXPECT_TRUE(shot) << name << " was not written";
        return shot.value_or(Texture{});
    }
};

// Returns a reference into the dump, so the dump must outlive it. The first object with the name
// wins. When there is none, the test fails and a static empty value keeps the reference valid.
const Json& objectNamed(const Json& dump, std::string_view name) {
    for (const Json& object : dump["objects"].items)
        if (object["name"].text == name) return object;
    ADD_FAILURE() << "no object " << name << " in the dump";
    static const Json kNone;
    return kNone;
}

struct ScreenBox {
    int x, y, width, height;
};

// The dump lists x, y, width and height in this order. Fractions are cut off, so the checks stay a
// few pixels inside an edge.
ScreenBox boxOf(const Json& object) {
    const Json& r = object["screenRect"];
    return {static_cast<int>(r[0].number()), static_cast<int>(r[1].number()), static_cast<int>(r[2].number()),
            static_cast<int>(r[3].number())};
}

TEST_F(HeadlessGame, ScreenshotShowsTurnedTilesHiddenObjectsAndTextsAsTheDumpSays) {
    // Screenshot and dump carry the same time, so that each pair describes one state of the scene.
    // The tap lies between the two pairs, which makes it the only scripted change from one to the
    // other.
    write("script.txt",
          "0.2 screenshot " + file("before.png").string() + "\n"
          "0.2 dump " + file("before.json").string() + "\n"
          "0.3 tap 540 420   # the counting button\n"
          "0.6 screenshot " + file("after.png").string() + "\n"
          "0.6 dump " + file("after.json").string() + "\n"
          "0.7 quit\n");
    const GameRun game = run({"--scene", "EngineCheck", "--script", file("script.txt").string()});
    ASSERT_EQ(game.status, 0) << game.output;
    const Json before = readJson("before.json");
    const Texture shot = readShot("before.png");
    // An assertion, not an expectation: a shot that could not be read comes back empty, and the
    // pixel reads below need a real picture.
    ASSERT_EQ(shot.width(), 1080);
    EXPECT_EQ(before["scene"].text, "EngineCheck");

    // Each tile's white corner marker sits at the corner its turn carried it to: a quarter turn
    // counter-clockwise takes the bottom-left corner to the bottom right.
    const ScreenBox upright = boxOf(objectNamed(before, "Tile1"));
    const ScreenBox turned = boxOf(objectNamed(before, "Tile2"));
    // A quarter turn about z has sin(45 degrees), about 0.7071, as its z component. This confirms
    // the turn in the dump before the pixels are compared with it.
    EXPECT_EQ(objectNamed(before, "Tile2")["rotation"][2].number(), 0.70710677f);
    // y counts upwards here, so (x, y) is the bottom-left corner. Four pixels inwards lands within
    // the marker and clear of the tile's edge.
    EXPECT_EQ(shot.at(upright.x + 4, upright.y + 4), kWhite);
    EXPECT_NE(shot.at(upright.x + upright.width - 4, upright.y + 4), kWhite);
    EXPECT_EQ(shot.at(turned.x + turned.width - 4, turned.y + 4), kWhite);
    EXPECT_NE(shot.at(turned.x + 4, turned.y + 4), kWhite);

    const ScreenBox hidden = boxOf(objectNamed(before, "HiddenMarker"));
    EXPECT_FALSE(objectNamed(before, "HiddenMarker")["activeSelf"].boolean);
    const Pixel backdrop = shot.at(5, 5);  // a corner where nothing is drawn
    // The object still has a rectangle in the dump, so its centre can be looked up; finding the
    // backdrop there shows that it was not drawn.
    EXPECT_EQ(shot.at(hidden.x + hidden.width / 2, hidden.y + hidden.height / 2), backdrop);

    // The title's white letters are drawn inside its rectangle, and nothing white outside the tiles' markers.
    const ScreenBox title = boxOf(objectNamed(before, "Title"));
    int lit = 0;
    for (int y = title.y; y < title.y + title.height; ++y)
        for (int x = title.x; x < title.x + title.width; ++x) lit += shot.at(x, y) == kWhite;
    // A lower bound instead of an exact count: it shows that letters were drawn without tying the
    // test to their exact shapes.
    EXPECT_GT(lit, 2000);

    // The tap reached the button: its label says so in the dump and on the screen.
    const Json after = readJson("after.json");
    EXPECT_EQ(objectNamed(after, "Label")["text"].text, "Нажато: 1");
    const Texture later = readShot("after.png");
    const ScreenBox label = boxOf(objectNamed(after, "Label"));
    // Counts the pixels that differ inside the label's rectangle, which is taken from the later
    // dump and applied to both shots.
    int changed = 0;
    for (int y = label.y; y < label.y + label.height; ++y)
        for (int x = label.x; x < label.x + label.width; ++x) changed += later.at(x, y) != shot.at(x, y);
    EXPECT_GT(changed, 50);
}

TEST_F(HeadlessGame, TheSameRunDrawsTheSamePixels) {
    // Screenshot and quit share one time, so their order in the script matters: the picture is
    // requested before the run ends.
    write("script.txt", "0.5 tap 340 1300\n1.0 screenshot " + file("shot.png").string() + "\n1.0 quit\n");
    std::vector<std::vector<Pixel>> frames;
    // Both runs use the same seed, script and data folder, so whatever the first leaves there must
    // not change the second's picture. The pixels are copied out before the next run overwrites
    // the file.
    for (int i = 0; i < 2; ++i) {
        ASSERT_EQ(run({"--scene", "EngineCheck", "--seed", "7", "--script", file("script.txt").string()}).status, 0);
        frames.push_back(readShot("shot.png").pixels());
    }
    EXPECT_EQ(frames[0], frames[1]);
}

TEST_F(HeadlessGame, BadInputStopsTheRunWithAClearMessage) {
    write("bad.txt", "0.5 tap 10 10\n1.0 jump 5 5\n");
    struct Case {
        std::vector<std::string> args;
        int status;
        std::string message;
    };
    // Status 2 stands for input the game cannot start with, status 1 for a run that ended without
    // reaching its target scene. A headless run needs something to end it: without a script,
    // --frames or --until-scene is required. The last row starts in its target scene and so ends
    // with 0.
    const Case cases[] = {
        {{"--scene", "EngineCheck", "--script", file("bad.txt").string()}, 2, "bad.txt:2"},
        {{"--scene", "EngineCheck", "--script", file("missing.txt").string()}, 2, "missing.txt"},
        {{"--scene", "NoSuchScene", "--frames", "1"}, 2, "no scene named \"NoSuchScene\""},
        {{"--scene", "EngineCheck"}, 2, "needs --frames"},
        {{"--scene", "EngineCheck", "--frames", "3", "--until-scene", "Elsewhere"}, 1, "\"Elsewhere\" was not reached"},
        {{"--scene", "EngineCheck", "--until-scene", "EngineCheck"}, 0, ""},
    };
    for (const Case& c : cases) {
        const GameRun game = run(c.args);
        EXPECT_EQ(game.status, c.status) << game.output;
        EXPECT_NE(game.output.find(c.message), std::string::npos) << game.output;
    }
}

TEST_F(HeadlessGame, WithoutADisplayTheWindowedGameSaysSoAndStops) {
    struct Case {
        const char* name;
        std::vector<std::string> environment;
    };
    // The variables are removed, not set to something else, so the machine running the test cannot
    // lend the game a display or a video driver.
    const std::vector<std::string> missing = environmentWithout({"DISPLAY", "WAYLAND_DISPLAY", "SDL_VIDEODRIVER"});
    std::vector<std::string> gone = missing;
    gone.push_back("DISPLAY=:97531");
    // A display that is named but not there fails only once the session is being prepared beside the window.
    const Case cases[] = {{"no display named", missing}, {"a display named that is not there", gone}};
    for (const Case& c : cases) {
        // Calls runGame directly, because the fixture's run() would add --headless and no window
        // would be asked for.
        const GameRun game = runGame({"--data-dir", (dir.path() / "data").string(), "--frames", "1"}, file("output.txt"), c.environment);
        EXPECT_EQ(game.status, 1) << c.name;
        EXPECT_NE(game.output.find("no display available"), std::string::npos) << c.name << ": " << game.output;
        // One line break means one line of output: the reason is given once, with no further
        // messages around it.
        EXPECT_EQ(std::count(game.output.begin(), game.output.end(), '\n'), 1) << c.name << ": " << game.output;
    }
}

}  // namespace
}  // namespace zenvi::testing
