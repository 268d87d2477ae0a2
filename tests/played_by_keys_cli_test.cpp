// Puzzles of every family solved by keys or pad buttons only, through the command line: the same turns and
// swaps as a pointer solve at the same moments, so the two saves must match key for key, value for value.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <tuple>
#include <vector>

#include "cli_play.h"

namespace zenvi::testing {
namespace {

enum class Device { Keyboard, Gamepad };

struct Point {
    float x = 0.0f, y = 0.0f;
    friend bool operator==(Point, Point) = default;
};

struct Cell {
    int column = 0, row = 0;
    friend bool operator==(Cell, Cell) = default;
};

// The number after a prefix in a path like "CanvasPZ/Puzzle/Tile12", or 0.
int numberAfter(const std::string& path, const std::string& prefix) {
    const std::size_t at = path.rfind(prefix);
    return at == std::string::npos || at + prefix.size() >= path.size()
               ? 0
               : std::stoi(path.substr(at + prefix.size()));
}

int columnsFor(std::size_t tiles) {
    switch (tiles) {
        case 4:
            return 2;
        case 9:
            return 3;
        case 16:
            return 4;
        case 18:
            return 6;
        default:
            return 8;
    }
}

// The board as the dump shows it: tiles by number (their home slot), where each lies, its turns and, for swap
// boards, the slots' centres.
struct Board {
    std::map<int, Point> slots;
    std::map<int, Point> tiles;
    std::map<int, int> turns;
    int columns = 1;

    Cell cellOfSlot(int slot) const { return {(slot - 1) % columns, (slot - 1) / columns}; }
    int slotAt(Point p) const {
        for (const auto& [slot, centre] : slots)
            if (centre == p) return slot;
        return 0;
    }
};

Board boardOf(const Json& dump) {
    Board board;
    for (const Json& object : dump["objects"].items) {
        const std::string& path = object["path"].text;
        if (path.find("Puzzle/") == std::string::npos) continue;
        const Json& r = object["screenRect"];
        const bool swap = path.rfind("CanvasPZ/", 0) == 0;
        const Point centre = swap ? Point{static_cast<float>(object["position"][0].number()),
                                          static_cast<float>(object["position"][1].number())}
                                  : Point{static_cast<float>(r[0].number() + r[2].number() / 2),
                                          static_cast<float>(r[1].number() + r[3].number() / 2)};
        if (const int slot = numberAfter(path, "/Slot")) board.slots[slot] = centre;
        if (const int tile = numberAfter(path, "/Tile")) {
            board.tiles[tile] = centre;
            board.turns[tile] = quarterTurnsOf(object["rotation"]);
        }
    }
    board.columns = columnsFor(board.tiles.size());
    if (board.slots.empty())  // a rotate board: every tile is its own cell
        board.slots = board.tiles;
    return board;
}

// Two scripts built side by side: every turn and swap at the same moment in both, the keys' moves between.
class TwinScripts {
  public:
    explicit TwinScripts(Device device) : device_(device) {}

    std::string keys;
    std::string pointer;

    void moveTo(Cell to, float at) {
        const auto step = [&](const char* key) { keys += keyLine(at, key); };
        for (; cursor_.column < to.column; ++cursor_.column) step("right");
        for (; cursor_.column > to.column; --cursor_.column) step("left");
        for (; cursor_.row < to.row; ++cursor_.row) step("down");
        for (; cursor_.row > to.row; --cursor_.row) step("up");
    }
    // A press and its release in one frame, as the key's press is: a swap tile turns on the release.
    void turn(float at, Point tile) {
        keys += keyLine(at, "space");
        pointer += line(at, "press", tile) + line(at, "release", tile);
    }
    // The keys take the tile at `lift` and drop it on `drop`; the pointer presses, drags and releases.
    void swap(float at, Cell from, Point fromAt, Cell to, Point toAt) {
        moveTo(from, at);
        keys += keyLine(at + 0.30f, "enter");
        moveTo(to, at + 0.35f);
        keys += keyLine(at + 0.55f, "enter");
        pointer += line(at, "press", fromAt);
        pointer += line(at + 0.45f, "move", {(fromAt.x + toAt.x) / 2, (fromAt.y + toAt.y) / 2});
        pointer += line(at + 0.50f, "move", toAt);
        pointer += line(at + 0.55f, "release", toAt);
    }
    void both(const std::string& text) {
        keys += text;
        pointer += text;
    }

  private:
    static std::string line(float at, const char* action, Point p) {
        return std::to_string(at) + " " + action + " " + std::to_string(p.x) + " " + std::to_string(p.y) +
               "\n";
    }
    std::string keyLine(float at, const std::string& key) const {
        if (device_ == Device::Keyboard) return std::to_string(at) + " key " + key + "\n";
        static const std::map<std::string, std::string> pad = {{"right", "dpad_right"}, {"left", "dpad_left"},
                                                               {"down", "dpad_down"},   {"up", "dpad_up"},
                                                               {"space", "a"},          {"enter", "x"}};
        return std::to_string(at) + " button " + pad.at(key) + "\n";
    }

    Device device_;
    Cell cursor_;
};

// Carries every tile that is away home (swap boards), then turns each upright; returns when it ends.
float solve(Board board, TwinScripts& scripts, float at, bool swaps) {
    if (swaps) {
        for (const auto& [number, home] : board.slots) {
            const Point from = board.tiles[number];
            if (from == home) continue;
            scripts.swap(at, board.cellOfSlot(board.slotAt(from)), from, board.cellOfSlot(number), home);
            at += 0.75f;
            for (auto& [other, place] : board.tiles)
                if (place == home) place = from;
            board.tiles[number] = home;
        }
    }
    for (const auto& [number, turns] : board.turns) {
        if (turns == 0) continue;
        scripts.moveTo(board.cellOfSlot(board.slotAt(board.tiles[number])), at);
        for (int i = 0; i < (4 - turns) % 4; ++i) scripts.turn(at += 0.1f, board.tiles[number]);
    }
    return at;
}

const Json* fieldsOf(const Json& object, const std::string& className) {
    for (const Json& component : object["components"].items)
        if (component["class"].text == className) return &component["fields"];
    return nullptr;
}

bool anyTileCarried(const Json& dump) {
    for (const Json& object : dump["objects"].items)
        if (const Json* drag = fieldsOf(object, "LongKlick"); drag != nullptr && (*drag)["dragging"].boolean)
            return true;
    return false;
}

struct Moment {
    const char* what;
    float at;
    bool carrying;
};

TEST(PlayedByKeysSwap, EnterIsRefusedUnderTheIntrosLockAndTakesTheTileOnceItIsLifted) {
    const ScriptedGame game("2-3x4H");
    const std::string script = "2.5 key enter\n3.5 key enter\n3.7 key escape\n";
    for (const Moment& m : {Moment{"during the intro", 2.6f, false},
                            Moment{"after the hand-over", 3.6f, true}, Moment{"put back", 3.8f, false}}) {
        const auto dump = game.dumpAt(m.at, script);
        ASSERT_TRUE(dump) << m.what;
        const Json* keys = objectAt(*dump, "Keys");
        ASSERT_NE(keys, nullptr);
        EXPECT_EQ((*fieldsOf(*keys, "SwapCursor"))["carrying"].boolean, m.carrying) << m.what;
        EXPECT_EQ(anyTileCarried(*dump), m.carrying) << m.what;
    }
}

TEST(PlayedByKeysButtons, HAndPPressTheHintAndThePauseAsThePointerDoes) {
    const ScriptedGame game("2-3x3");
    // Paused, the game clock crawls: the dump comes some frames after the pause's.
    const auto dump = game.dumpAt(3.6003f, "3.5 key h\n3.59 key p\n");
    ASSERT_TRUE(dump);
    const Json* count = objectAt(*dump, "Canvas/PlayScreen/PodskazkaOn/HintCount");
    ASSERT_NE(count, nullptr);
    EXPECT_EQ((*count)["text"].text, "1") << "the hint was taken once";
    const Json* pause = objectAt(*dump, "Canvas/PauseMenu");
    ASSERT_NE(pause, nullptr);
    EXPECT_TRUE((*pause)["activeSelf"].boolean);
    // The same key again resumes, through the pause card's own button.
    const auto resumed = game.dumpAt(3.7f, "3.5 key h\n3.59 key p\n3.6002 key p\n");
    ASSERT_TRUE(resumed);
    EXPECT_FALSE((*objectAt(*resumed, "Canvas/PauseMenu"))["activeSelf"].boolean);
}

TEST(PlayedByKeysButtons, EscapeOrBWithNothingInHandLeavesAsTheBackButtonDoes) {
    const std::vector<std::tuple<std::string, std::string, std::string>> cases = {
        {"2-3x3", "3.5 key escape\n", "Levels2"},
        {"2-3x4H", "3.5 button b\n", "Levels2"},
        {"1GameEasy", "3.5 key escape\n", "Showcase"},
    };
    for (const auto& [scene, script, leftFor] : cases) {
        const ScriptedGame game(scene);
        const auto dump = game.dumpAt(5.0f, script);
        ASSERT_TRUE(dump) << scene;
        EXPECT_EQ((*dump)["scene"].text, leftFor) << scene << ": " << script;
    }
}

TEST(PlayedByKeysHelp, TheHowToPlayLineSpeaksOfWhatThePlayerUsedLast) {
    const ScriptedGame game("2-3x4H");
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"", "Нажми — плитка повернётся, удержи — перетащи её"},
        {"0.5 key right\n", "Пробел — плитка повернётся, Enter — возьми её и положи на другую"},
        {"0.5 button dpad_right\n", "A — плитка повернётся, X — возьми её и положи на другую"},
        {"0.5 key right\n0.7 tap 540 200\n", "Нажми — плитка повернётся, удержи — перетащи её"},
    };
    for (const auto& [script, words] : cases) {
        const auto dump = game.dumpAt(1.0f, script);  // the help is up for the first two seconds
        ASSERT_TRUE(dump);
        const Json* line = objectAt(*dump, "Canvas/ScreenHelp/HowToPlay");
        ASSERT_NE(line, nullptr);
        EXPECT_EQ((*line)["text"].text, words) << script;
    }
}

using KeysCase = std::tuple<std::string, Device>;

struct PlayedByKeys : ::testing::TestWithParam<KeysCase> {};

TEST_P(PlayedByKeys, SolvingByKeysSavesExactlyWhatThePointerSolveSaves) {
    const auto& [scene, device] = GetParam();
    const ScriptedGame byKeys(scene);
    const ScriptedGame byPointer(scene);
    // Handed over, the tiles spun and shuffled; both saves count this first visit too.
    const auto dumped = byKeys.dumpAt(3.5f);
    ASSERT_TRUE(dumped);
    ASSERT_TRUE(byPointer.dumpAt(3.5f));
    const Board board = boardOf(*dumped);
    ASSERT_FALSE(board.tiles.empty());
    const bool swaps = board.slots != board.tiles;

    TwinScripts scripts(device);
    const float end = solve(board, scripts, 3.6f, swaps);
    // The award pays from 3 s after a pack puzzle's end menu; a showcase stores its time at the win.
    scripts.both(std::to_string(end + 6.0f) + " quit\n");
    const GameRun keys = byKeys.play(scripts.keys);
    ASSERT_EQ(keys.status, 0) << keys.output;
    const GameRun pointer = byPointer.play(scripts.pointer);
    ASSERT_EQ(pointer.status, 0) << pointer.output;

    const auto saved = byKeys.saved();
    const std::string recordKey = scene.find("Game") != std::string::npos ? "S" + scene : scene;
    ASSERT_TRUE(saved.contains(recordKey)) << "the puzzle was finished and its time stored";
    EXPECT_GT(std::stof(saved.at(recordKey)), 0.0f);
    EXPECT_EQ(saved, byPointer.saved());
}

std::string caseName(const ::testing::TestParamInfo<KeysCase>& info) {
    std::string name =
        std::get<0>(info.param) + (std::get<1>(info.param) == Device::Keyboard ? "_keys" : "_pad");
    for (char& c : name)
        if (c == '-') c = '_';
    return "p" + name;
}

INSTANTIATE_TEST_SUITE_P(
    EachFamily, PlayedByKeys,
    ::testing::Values(KeysCase{"2-3x2", Device::Keyboard}, KeysCase{"2-3x3", Device::Keyboard},
                      KeysCase{"2-1x6", Device::Keyboard}, KeysCase{"2-8x3H", Device::Keyboard},
                      KeysCase{"2-6x4H", Device::Keyboard}, KeysCase{"2-2x8H", Device::Keyboard},
                      KeysCase{"2GameEasy", Device::Keyboard}, KeysCase{"1GameHard", Device::Keyboard},
                      KeysCase{"2-5x3", Device::Gamepad}, KeysCase{"2-4x4H", Device::Gamepad},
                      KeysCase{"4GameHard4x4", Device::Gamepad}),
    caseName);

}  // namespace
}  // namespace zenvi::testing
