// The screen audit: every screen of the game rendered headless and checked from its pixels and objects.
// Texts must stand out from the pixels behind them, controls must keep off the puzzle and each other,
// and nothing a player reads or taps may be cut by the screen's edge; in both languages.
// ZENVI_AUDIT_SHOTS=DIR keeps a picture of every audited screen in DIR.
#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <tuple>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/png.h"
#include "progress/play_stats.h"
#include "puzzle/puzzle_key.h"
#include "screen_audit_displays.h"
#include "screen_audit_game.h"
#include "screen_audit_scan.h"

namespace zenvi::testing::audit {
namespace {

// How a screen is reached from the start of its scene, and what its layout allows.
struct Screen {
    // Also names the test and the kept picture, so it must stay unique even after testName turns
    // its punctuation into underscores.
    std::string name;
    // Opened before reach runs, and still expected to be the current scene when reach is done.
    std::string scene;
    // May store values and open the scene again; it has to end on the frame that is to be audited.
    std::function<void(AuditedGame&)> reach;
    // The text sizes stay zero here, since they depend on the display; sizedFor fills them in once
    // a game is running.
    FrameRules rules;
};

FrameRules grid() { return {}; }
// Without a board from the tiles, a control is no longer checked against their union, which suits
// screens whose tiles form no closed grid.
FrameRules loose() {
    FrameRules r;
    r.boardFromTiles = false;
    return r;
}
// The pieces form no board of their own, so the tray is named as the board to keep the controls
// off it.
FrameRules jigsaw() {
    FrameRules r = loose();
    r.piecesApart = true;
    r.boardPaths = {"Tray"};
    return r;
}
FrameRules strip() {
    FrameRules r = loose();
    r.tilesScroll = true;
    return r;
}

auto after(float seconds) {
    return [seconds](AuditedGame& g) { g.wait(seconds); };
}
// The wait after each tap lets the next control appear before it is tapped, so the order of the
// paths is the order of the menus. The paths are captured by copy because the function runs long
// after this call has returned.
auto tapping(std::vector<std::string> paths) {
    return [paths](AuditedGame& g) {
        for (const std::string& p : paths) g.tap(p), g.wait(0.6f);
    };
}
// Brings a panel up directly, for states that no tap in this list leads to.
auto showing(std::string path) {
    return [path](AuditedGame& g) { g.show(path); };
}
// The balance is stored before then runs, so the taps in it meet an offer the player can afford.
auto withCoins(int coins, std::function<void(AuditedGame&)> then) {
    return [coins, then](AuditedGame& g) {
        g.engine().store().setInt("coins", coins);
        g.open(g.engine().scene().name());  // again, so the menus read the balance
        then(g);
    };
}

// Some weeks of finished plays with their best times and stars, then the scene opened again to show them.
auto withPlays(std::function<void(AuditedGame&)> then) {
    return [then](AuditedGame& g) {
        platform::SavedState& store = g.engine().store();
        const platform::DayNumber today = g.engine().services().calendar->today();
        for (int i = 0; i < 40; ++i) {
            // Both remainders share their parity, so the loop makes eight keys, from 1-1x2 and
            // 2-2x2 up to 2-8x2, and writes each five times. The values that stay are those of i =
            // 32 to 39: for 1-1x2 that is 56 seconds and 3 stars.
            const std::string key = std::to_string(1 + i % 2) + "-" + std::to_string(1 + i % 8) + "x2";
            const float seconds = 20.0f + static_cast<float>(i % 7) * 9.0f;
            store.setFloat(key, seconds);
            store.setInt("*" + key, 1 + i % 3);
            // The parsed key is dereferenced unchecked, so the key format built above must remain
            // one that PuzzleKey accepts.
            store.setInt(puzzle::unlockId(*puzzle::PuzzleKey::parse(key)), 1);  // a finished level is open
            // Steps of 5 modulo 31 touch every one of the last 31 days once for i = 0 to 30; the
            // remaining nine plays fall on days that already have one.
            progress::recordFinish(store, {progress::StatsGrid::X2, 1 + i % 2, seconds}, today - (i * 5) % 31);
        }
        g.open(g.engine().scene().name());
        then(g);
    };
}

// A puzzle of each family in each of its phases: the whole picture (help), the scramble, the clock
// running, the pause card, and the end menu.
void addPuzzle(std::vector<Screen>& out, const std::string& key) {
    // The key is both the scene's name and the start of each screen's name. The waits count from
    // the opening of the scene and are tied to the game's own timing: a change to the help or
    // scramble time moves these phases.
    const std::string pause = "Canvas/PlayScreen/PauseButton";
    out.push_back({key + " help", key, after(1.0f), grid()});
    // The tiles are on the move at this moment, so their union is not the board and must not be
    // used as one.
    out.push_back({key + " scrambling", key, after(2.5f), loose()});
    out.push_back({key + " play", key, after(4.0f), grid()});
    // The tap comes only once the clock runs, and the frames after it give the card time to
    // appear.
    out.push_back({key + " pause", key, [pause](AuditedGame& g) { g.wait(4.0f), g.tap(pause), g.frames(30); }, grid()});
    out.push_back({key + " end menu", key, [](AuditedGame& g) { g.wait(4.0f), g.solveGrid(), g.wait(4.0f); }, grid()});
}

// A puzzle after its first key: the tile cursor and the keys' legend.
void addPuzzleKeys(std::vector<Screen>& out, const std::string& key) {
    // The key is stamped with the engine's current time, and the few frames after it let the press
    // be handled and the cursor and legend be drawn.
    out.push_back({key + " keys", key, [](AuditedGame& g) {
                       g.wait(4.0f);
                       g.driver().keyAt(g.engine().clock().time(), {platform::KeyName::Right});
                       g.frames(5);
                   }, grid()});
}

// Finish and end menu take the same steps and differ in the wait after solving: 1 second catches
// the finished picture, 10.5 seconds the menu that follows. The finish is audited without a board.
void addShowcase(std::vector<Screen>& out, const std::string& name) {
    out.push_back({name + " help", name, after(1.0f), grid()});
    out.push_back({name + " play", name, after(4.0f), grid()});
    out.push_back({name + " finish", name, [](AuditedGame& g) { g.wait(4.0f), g.solveGrid(), g.wait(1.0f); }, loose()});
    out.push_back({name + " end menu", name, [](AuditedGame& g) { g.wait(4.0f), g.solveGrid(), g.wait(10.5f); }, grid()});
}

// The picture browser over a pictures folder of a subfolder, pictures of both shapes and a broken file, in
// the throwaway folder the audited game names as the player's pictures.
auto inPictures(std::function<void(AuditedGame&)> then) {
    return [then](AuditedGame& g) {
        // Everything is written before the browser opens, so that its first listing already holds
        // the folder, both pictures and the broken file.
        const std::filesystem::path pictures = g.folder() / "Pictures";
        std::filesystem::create_directories(pictures / "Отпуск на море");
        // One wide and one tall picture, so that thumbnails of both shapes are laid out.
        for (const auto& [name, width, height] : {std::tuple{"закат над озером.png", 90, 60}, {"portrait.png", 40, 80}}) {
            platform::Texture texture(width, height);
            // A gradient whose channels stay within a byte at these sizes: at most 89 * 2 = 178 in
            // red and 79 * 3 = 237 in green. A picture wider than 128 or taller than 86 would
            // overflow them.
            for (int y = 0; y < height; ++y)
                for (int x = 0; x < width; ++x)
                    texture.set(x, y, {static_cast<std::uint8_t>(x * 2), static_cast<std::uint8_t>(y * 3), 160, 255});
            platform::writePng(pictures / name, texture);
        }
        // Plain words under a picture's extension, so the file is listed by name but cannot be
        // decoded.
        std::ofstream(pictures / "broken.png") << "no picture";
        g.open("PictureBrowser");
        then(g);
    };
}

// The list is built before any game exists: it holds only names, rules and functions, and the
// functions run later inside a test. Whatever they capture must therefore be held by value.
std::vector<Screen> allScreens() {
    const std::string select = "Canvas/MainMenu/Play";
    std::vector<Screen> s = {
        {"splash", "Opening", after(1.0f), loose()},
        {"logo", "LogoGame", after(2.0f), loose()},
        {"main menu", "StartGame", after(0.5f), loose()},
        {"main menu, sound off", "StartGame", [](AuditedGame& g) {
             // The scene is already open when this runs, so it is opened again after the value is
             // stored.
             g.engine().store().setInt("Sound", 1), g.open("StartGame"), g.wait(0.5f);
         }, loose()},
        {"pack selection", "StartGame", tapping({select}), loose()},
        {"closed pack offer", "StartGame", tapping({select, "Canvas/SelectMenu/Packs/Pack3"}), loose()},
        {"closed pack offer, enough coins", "StartGame",
         withCoins(900, tapping({select, "Canvas/SelectMenu/Packs/Pack3"})), loose()},
        {"settings", "StartGame", tapping({"Canvas/MainMenu/SettingsButton"}), loose()},
        {"settings, all on", "StartGame", [](AuditedGame& g) {
             // The options go straight into the store, and the scene is opened again before the
             // settings panel is tapped open.
             for (const char* key : {"Sound", "LargerText", "ReducedMotion", "HighContrast"}) g.engine().store().setInt(key, 1);
             g.open("StartGame"), g.wait(0.5f), g.tap("Canvas/MainMenu/SettingsButton"), g.wait(0.6f);
         }, loose()},
        {"reset prompt", "StartGame", tapping({"Canvas/MainMenu/Reset"}), loose()},
        {"rate prompt", "StartGame", showing("Panels/RatePanel"), loose()},
        {"pack opened", "StartGame", showing("Panels/Winner3"), loose()},
        {"text shared", "StartGame", tapping({"Canvas/MainMenu/ShareRow/ShareText"}), loose()},
        {"link shared", "StartGame", tapping({"Canvas/MainMenu/ShareRow/ShareURL"}), loose()},
        {"levels easy", "Levels1", after(0.5f), loose()},
        {"levels hard", "Levels1", tapping({"Canvas/Difficulty/HardOff"}), loose()},
        {"levels of a bought pack", "Levels3", [](AuditedGame& g) {
             // Marks the pack as bought in the store rather than by playing through the purchase,
             // then opens its levels again.
             g.engine().store().setInt("Pack3", 1), g.open("Levels3"), g.wait(0.5f);
         }, loose()},
        {"level offer", "Levels1", tapping({"Canvas/LevelSelectEasy/Level2"}), loose()},
        {"level offer, enough coins", "Levels1", withCoins(900, tapping({"Canvas/LevelSelectEasy/Level2"})), loose()},
        {"video offer", "Levels1", tapping({"Canvas/LevelSelectEasy/Level11"}), loose()},
        {"rewarded video", "Levels1",
         tapping({"Canvas/LevelSelectEasy/Level11", "Panels/LVLUnlock/Panel/BaseUnlock/WatchAds"}), loose()},
        {"levels with progress", "Levels1", [](AuditedGame& g) {
             // Scattered levels rather than a run of them, so that open and closed ones stand side
             // by side.
             for (const char* key : {"01L2", "01L3", "01L4", "01L9", "01L15"}) g.engine().store().setInt(key, 1);
             g.open("Levels1"), g.wait(0.5f);
         }, loose()},
        {"statistics, new player", "Statistics", after(0.5f), loose()},
        {"statistics charts, new player", "Statistics", tapping({"Canvas/Pages/ChartsOff"}), loose()},
        {"statistics after plays", "Statistics", withPlays(after(0.5f)), loose()},
        {"statistics charts after plays", "Statistics", withPlays(tapping({"Canvas/Pages/ChartsOff"})), loose()},
        {"levels with stars", "Levels1", withPlays(after(0.5f)), loose()},
        {"pack selection with stars", "StartGame", withPlays(tapping({select})), loose()},
        {"big puzzle offer", "Levels1", tapping({"Canvas/Difficulty/HardOff", "Canvas/LevelSelectHard/Level15"}), loose()},
        {"showcase picker", "Showcase", after(0.5f), strip()},
        {"showcase picker, a later card", "Showcase", tapping({"Canvas/Next", "Canvas/Next"}), strip()},
        {"jigsaw picture", "Jigsaw", after(0.5f), jigsaw()},
        {"jigsaw start", "Jigsaw", after(2.0f), jigsaw()},
        {"jigsaw playing", "Jigsaw", [](AuditedGame& g) { g.wait(2.0f), g.carryPieceHome(7), g.wait(0.5f); }, jigsaw()},
        {"jigsaw won", "Jigsaw", [](AuditedGame& g) { g.wait(4.0f), g.solveJigsaw(), g.wait(3.0f); }, jigsaw()},
        {"share before saving", "1-1x2", [](AuditedGame& g) {
             // The end menu with its share button exists only after the puzzle is solved, hence
             // the second long wait before the tap.
             g.wait(4.0f), g.solveGrid(), g.wait(4.0f), g.tap("Canvas/MenuEnd/Panel/Share/ShareScreenshot"), g.wait(0.5f);
         }, grid()},
        {"picture browser", "PictureBrowser", inPictures(after(0.5f)), loose()},
        {"picture browser, path field", "PictureBrowser", inPictures(tapping({"Canvas/TypePath"})), loose()},
        {"picture browser, a picture refused", "PictureBrowser", inPictures(tapping({"Canvas/Page/Tile1"})), loose()},
        {"screenshot shared", "1-1x2", [](AuditedGame& g) {
             g.wait(4.0f), g.solveGrid(), g.wait(4.0f), g.shareScreenshot();
         }, grid()},
    };
    // Keeps one photo for each grid, in order, and opens the collection only afterwards so that
    // the cards are there. A grid given twice gives two pictures.
    const auto keeping = [](std::vector<own::OwnGrid> grids) {
        return [grids](AuditedGame& g) {
            for (const own::OwnGrid grid : grids) g.keepPhoto(grid);
            g.open("OwnPictures"), g.wait(0.5f);
        };
    };
    // The photo has to be offered before the crop scene opens; the screen with nothing chosen is
    // the same scene without that step. With no taps the crop is audited as it first appears.
    const auto cropping = [](std::vector<std::string> taps) {
        return [taps](AuditedGame& g) {
            g.offerPhoto(), g.open("OwnCrop"), g.wait(0.3f);
            for (const std::string& p : taps) g.tap(p), g.wait(0.3f);
        };
    };
    using own::OwnGrid;
    // Held in a list of its own and appended further down, after the puzzles made from own
    // pictures.
    const std::vector<Screen> own = {
        {"own pictures, none yet", "OwnPictures", after(0.5f), loose()},
        {"own pictures", "OwnPictures", keeping({OwnGrid::Rotate3x3, OwnGrid::Swap8x4, OwnGrid::Jigsaw5x3}), loose()},
        {"own pictures, a second page", "OwnPictures", [keeping](AuditedGame& g) {
             // Seven pictures are enough to need a second page, which Next then turns to. The
             // helper is captured by copy, as it is a local that is gone when the test runs.
             keeping(std::vector<OwnGrid>(7, OwnGrid::Rotate2x2))(g), g.tap("Canvas/Next"), g.wait(0.3f);
         }, loose()},
        {"own picture deletion", "OwnPictures", [keeping](AuditedGame& g) {
             keeping({OwnGrid::Rotate3x3})(g), g.tap("Canvas/Collection/Cards/Card1/Delete"), g.wait(0.3f);
         }, loose()},
        {"own crop", "OwnCrop", cropping({}), loose()},
        {"own crop, a wide grid", "OwnCrop", cropping({"Canvas/Gridr6x3", "Canvas/FrameZoomIn"}), loose()},
        {"own crop, nothing chosen", "OwnCrop", after(0.5f), loose()},
    };
    // Covers one grid of each way to play, turning and swapping; the jigsaw follows separately
    // because it is solved by other means and has other rules.
    for (const auto& [ownGrid, name] : {std::pair{OwnGrid::Rotate3x3, "rotate 3x3"}, std::pair{OwnGrid::Swap8x4, "swap 8x4"}}) {
        const auto playing = [ownGrid](float seconds, bool solved) {
            return [ownGrid, seconds, solved](AuditedGame& g) {
                // keepPhoto returns the picture's number, and the number names the scene: 1 gives
                // Own1. The screens below name Own1 as their scene, so the photo must be the first
                // one kept in that game, or the check in auditScreen fails.
                g.open("Own" + std::to_string(g.keepPhoto(ownGrid))), g.wait(seconds);
                if (solved) g.solveGrid(), g.wait(4.0f);
            };
        };
        s.push_back({std::string("own ") + name + " play", "Own1", playing(4.0f, false), grid()});
        s.push_back({std::string("own ") + name + " end menu", "Own1", playing(4.0f, true), grid()});
    }
    // Opened by number in the same way as the grids, but solved piece by piece and audited with
    // the tray as the board.
    s.push_back({"own jigsaw won", "Own1", [](AuditedGame& g) {
                     g.open("Own" + std::to_string(g.keepPhoto(OwnGrid::Jigsaw5x3))), g.wait(4.0f), g.solveJigsaw(), g.wait(3.0f);
                 }, jigsaw()});
    s.insert(s.end(), own.begin(), own.end());
    // Five screens for each of these six keys, thirty in all, so a key added here costs five more
    // tests in each suite.
    for (const char* key : {"1-1x2", "1-1x3", "1-1x6", "1-1x3H", "1-1x4H", "1-1x8H"}) addPuzzle(s, key);
    // Only two keys, as the cursor and the legend are the only things these screens add to the
    // play screen.
    for (const char* key : {"1-1x3", "1-1x6"}) addPuzzleKeys(s, key);
    for (const char* name : {"1GameEasy", "4GameHard4x4"}) addShowcase(s, name);
    return s;
}

// Gives, for example, "levels easy: control over control: Canvas/A and Canvas/B (detail)", and
// drops the partner or the detail where the finding has none.
std::string described(const std::string& screen, const Finding& f) {
    std::string out = screen + ": " + f.rule + ": " + f.path;
    if (!f.other.empty()) out += " and " + f.other;
    if (!f.detail.empty()) out += " (" + f.detail + ")";
    return out;
}

// Takes the rules by value and returns the completed copy, so the parameter shared with the test
// stays as it was listed.
FrameRules sizedFor(FrameRules rules, const platform::Screen& screen) {
    rules.largeText = largeTextDesignPixels(screen.width(), screen.height(), false);
    rules.largeBoldText = largeTextDesignPixels(screen.width(), screen.height(), true);
    rules.smallestText = smallestTextDesignPixels(screen.width(), screen.height());
    return rules;
}

// Each replaced character becomes one underscore, so "main menu, sound off" gives
// main_menu__sound_off.png. A slash must go, as it would otherwise name a folder.
std::string fileNameOf(std::string name) {
    for (char& c : name)
        if (c == ' ' || c == ',' || c == '/') c = '_';
    return name + ".png";
}

// Test names and failures show the screen by its name.
void PrintTo(const Screen& screen, std::ostream* out) { *out << screen.name; }

// An empty class for each combination of language and text size, so that a failing test tells from
// its suite which combination broke.
class ScreenAudit : public ::testing::TestWithParam<Screen> {};

// Reaches the screen, with the larger text option on or off, and audits it as it is and as each colour
// vision sees it (there, only contrast can differ).
void auditScreen(const Screen& screen, bool largerText, bool english = false) {
    // A game of its own for each test, so that coins, plays and photos stored by one screen do not
    // show up in another.
    AuditedGame game;
    // The options are stored before the scene opens, so that it is laid out with them from the
    // start.
    if (largerText) game.engine().store().setInt("LargerText", 1);
    if (english) game.engine().store().setInt("Language", 2);
    game.open(screen.scene);
    screen.reach(game);
    // A fatal failure inside reach only leaves the helper it happened in. Without this return the
    // audit would go on and report faults of a screen that was never reached.
    if (::testing::Test::HasFatalFailure()) return;
    // Catches a tap that led elsewhere. The assertion returns from this function, which is why it
    // has to be void.
    ASSERT_EQ(game.engine().scene().name(), screen.scene) << screen.name << " left its scene";
    const FrameRules rules = sizedFor(screen.rules, game.engine().screen());
    const std::vector<Finding> findings = auditFrame(game.engine(), game.renderer(), rules);
    const std::string name = screen.name + (english ? ", English" : "") + (largerText ? ", larger text" : "");
    // Written before the findings are reported and whether or not there are any, so passing
    // screens can be looked at too. With the variable unset nothing is written.
    if (const char* shots = std::getenv("ZENVI_AUDIT_SHOTS")) {
        std::filesystem::create_directories(shots);
        platform::writePng(std::filesystem::path(shots) / fileNameOf(name), game.renderer().frame());
    }
    // Non-fatal, so one run lists every finding of the screen and still goes on to the colour
    // visions.
    for (const Finding& f : findings) ADD_FAILURE() << described(name, f);
    for (const platform::ColourVision vision : platform::kColourVisions) {
        // A fresh copy for each vision, so the plain rules are left untouched. The positions are
        // the same as in the first audit, so other rules would only repeat their findings.
        FrameRules seen = rules;
        seen.seenAs = vision;
        for (const Finding& f : auditFrame(game.engine(), game.renderer(), seen))
            if (f.rule == std::string(rule::contrast))
                ADD_FAILURE() << described(name + " (" + std::string(platform::colourVisionName(vision)) + ")", f);
    }
}

TEST_P(ScreenAudit, TextsReadAndControlsKeepClear) { auditScreen(GetParam(), false); }

class ScreenAuditLargerText : public ::testing::TestWithParam<Screen> {};

TEST_P(ScreenAuditLargerText, TextsReadAndControlsKeepClear) { auditScreen(GetParam(), true); }

class ScreenAuditEnglish : public ::testing::TestWithParam<Screen> {};

TEST_P(ScreenAuditEnglish, TextsReadAndControlsKeepClear) { auditScreen(GetParam(), false, true); }

class ScreenAuditEnglishLargerText : public ::testing::TestWithParam<Screen> {};

TEST_P(ScreenAuditEnglishLargerText, TextsReadAndControlsKeepClear) { auditScreen(GetParam(), true, true); }

// GoogleTest accepts only letters, digits and underscores here and refuses duplicates: "1-1x2 end
// menu" becomes 1_1x2_end_menu. The cast keeps isalnum defined for bytes above 127, which may be
// negative as plain char.
std::string testName(const ::testing::TestParamInfo<Screen>& info) {
    std::string name;
    for (const char c : info.param.name) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
    return name;
}

// Each suite takes the full list, so a screen added to allScreens is audited in both languages and
// both text sizes without further changes.
INSTANTIATE_TEST_SUITE_P(EveryScreen, ScreenAudit, ::testing::ValuesIn(allScreens()), testName);
INSTANTIATE_TEST_SUITE_P(EveryScreenLargerText, ScreenAuditLargerText, ::testing::ValuesIn(allScreens()), testName);
INSTANTIATE_TEST_SUITE_P(EveryScreenEnglish, ScreenAuditEnglish, ::testing::ValuesIn(allScreens()), testName);
INSTANTIATE_TEST_SUITE_P(EveryScreenEnglishLargerText, ScreenAuditEnglishLargerText, ::testing::ValuesIn(allScreens()),
                         testName);

}  // namespace
}  // namespace zenvi::testing::audit
