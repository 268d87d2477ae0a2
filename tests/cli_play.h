// Playing a puzzle through the command line only: one session of the game per script, the board read from
// a dump, the save read back with --print-save.
#pragma once

#include <cmath>
#include <fstream>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "game_process.h"
#include "json_reader.h"
#include "temp_dir.h"

namespace zenvi::testing {

// Quarter turns counter-clockwise from upright, read from the quaternion's z and w.
inline int quarterTurnsOf(const Json& rotation) {
    const double degrees = 2.0 * std::atan2(rotation[2].number(), rotation[3].number()) * 180.0 / 3.14159265358979;
    return ((static_cast<int>(std::lround(degrees / 90.0)) % 4) + 4) % 4;
}

// Every key of a --print-save listing ("key type value" lines) with its value.
inline std::map<std::string, std::string> savedValues(const std::string& printed) {
    std::map<std::string, std::string> values;
    std::istringstream lines(printed);
    std::string key, type, value;
    while (lines >> key >> type >> value) values[key] = value;
    return values;
}

// A headless game in its own data folder with a fixed seed, started at one scene (or, with none, as a player
// starts it).
class ScriptedGame {
  public:
    explicit ScriptedGame(std::string scene = {}, std::vector<std::string> extraArguments = {})
        : scene_(std::move(scene)), extra_(std::move(extraArguments)) {}

    std::string file(const std::string& name) const { return (dir_.path() / name).string(); }

    GameRun play(const std::string& script) const {
        std::ofstream(file("script.txt")) << script;
        std::vector<std::string> arguments{"--headless", "--data-dir", data(), "--seed", "7", "--script", file("script.txt")};
        if (!scene_.empty()) arguments.insert(arguments.end(), {"--scene", scene_});
        arguments.insert(arguments.end(), extra_.begin(), extra_.end());
        return runGame(arguments, file("out.txt"));
    }

    // The scene as it stands at `at` seconds after the script before it, or nothing when the dump cannot be
    // made or read.
    std::optional<Json> dumpAt(float at, const std::string& scriptBefore = {}) const {
        const std::string when = std::to_string(at);
        const GameRun run = play(scriptBefore + when + " dump " + file("board.json") + "\n" + when + " quit\n");
        if (run.status != 0) {
            ADD_FAILURE() << "the run for a dump at " << when << " ended with " << run.status << ":\n" << run.output;
            return std::nullopt;
        }
        std::ifstream in(file("board.json"));
        std::stringstream text;
        text << in.rdbuf();
        return parseJson(text.str());
    }

    std::map<std::string, std::string> saved() const {
        return savedValues(runGame({"--data-dir", data(), "--print-save"}, file("save.txt")).output);
    }

  private:
    std::string data() const { return (dir_.path() / "data").string(); }

    TempDir dir_{"zenvi-played"};
    std::string scene_;
    std::vector<std::string> extra_;
};

// What a finished puzzle leaves in the save: its best time under its key, the record flag, its own level and
// the next one open (none after a list's last), and the award added to a balance that started at 0.
struct FinishedPuzzle {
    std::string key;
    std::string unlock;
    std::string nextUnlock;  // empty after the last puzzle of a list
    int award = 0;
};

inline void expectFinishedInSave(const ScriptedGame& game, const FinishedPuzzle& puzzle) {
    auto saved = game.saved();
    ASSERT_TRUE(saved.contains(puzzle.key));
    EXPECT_GT(std::stof(saved[puzzle.key]), 0.0f) << "the best time is stored under the puzzle key";
    EXPECT_EQ(saved[puzzle.key + "#"], "1");
    EXPECT_EQ(saved[puzzle.unlock], "1");
    if (!puzzle.nextUnlock.empty()) {
        EXPECT_EQ(saved[puzzle.nextUnlock], "1");
    }
    EXPECT_EQ(saved["coins"], std::to_string(puzzle.award));
}

// Plays a jigsaw script whose last move lands at `lastMove`, then checks 3 s later that the win screen shows
// and that pack 8 is open for good.
inline void expectJigsawWon(const ScriptedGame& game, std::string script, float lastMove) {
    const std::string dumpAt = std::to_string(lastMove + 3.0f);
    script += dumpAt + " dump " + game.file("won.json") + "\n" + dumpAt + " quit\n";
    const GameRun played = game.play(script);
    ASSERT_EQ(played.status, 0) << played.output;
    std::ifstream in(game.file("won.json"));
    std::stringstream text;
    text << in.rdbuf();
    const auto won = parseJson(text.str());
    ASSERT_TRUE(won);
    EXPECT_TRUE(shown(*won, "Canvas/WInn"));
    EXPECT_EQ(game.saved()["Pack8"], "1");
}

}  // namespace zenvi::testing
