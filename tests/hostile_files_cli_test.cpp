// The game run as a player or a script would, against bad files and bad arguments: it says what is wrong
// in one line, exits with the right status, writes through nothing it should not and never hangs.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <vector>

#include "app/game_session.h"
#include "cli_play.h"
#include "platform/log.h"
#include "platform/sqlite/sqlite_store.h"

namespace zenvi::testing {
namespace {

namespace fs = std::filesystem;

// The listing's escapes undone: \\ \t \n \r and \xNN.
std::string unescaped(const std::string& key) {
    // Walks the key once and undoes each escape in a single pass. Undoing them one kind at a time
    // would misread a key holding a real backslash before a t, since half of an escaped backslash
    // could be taken for the start of a tab.
    std::string out;
    for (std::size_t i = 0; i < key.size(); ++i) {
        // A backslash in last place has nothing after it to escape, so it is copied as it is. The
        // same check keeps the step to the next character below inside the string.
        if (key[i] != '\\' || i + 1 >= key.size()) {
            out += key[i];
            continue;
        }
        const char next = key[++i];
        if (next == 't') out += '\t';
        else if (next == 'n') out += '\n';
        else if (next == 'r') out += '\r';
        else if (next == 'x' && i + 2 < key.size()) {
            // Here i stands on the x, and both digits are known to lie inside the key. For \x1b
            // the two digits 1b give 27, the escape byte. Digits that are not hex make stoi throw,
            // which fails the test.
            out += static_cast<char>(std::stoi(key.substr(i + 1, 2), nullptr, 16));
            i += 2;
        } else out += next;
    }
    return out;
}

TEST(PrintSaveCli, EveryKeyReadsBackExactlyAndNoKeyForgesALine) {
    const TempDir dir("zenvi-print");
    // Printed raw, the second key would break into a first line reading coins, int, 99999: a
    // well-formed entry with a forged value. The others carry a terminal's clear-screen sequence,
    // a backslash that must not turn into a tab, a carriage return and a bell, UTF-8 text, a
    // right-to-left override and no characters at all. Each value is different, so swapped entries
    // show.
    const std::map<std::string, std::int32_t> keys = {
        {"coins", 12},
        {"coins\tint\t99999\nRateIt", 5},
        {"esc \x1b[2J clear", 6},
        {"back\\slash \\t not a tab", 7},
        {"cr\rand bell\a", 8},
        {"ünïcode Набор", 9},
        {"\xE2\x80\xAEreversed", 10},
        {"", 11},
    };
    {
        // The block ends the store before the game opens the same file. The log is declared first
        // because locals go in reverse order, so it outlives the store opened with it.
        platform::Log log;
        const auto store = platform::SqliteStore::open(dir.path() / "save.db", log);
        for (const auto& [key, value] : keys) store->setInt(key, value);
    }
    const GameRun run = runGame({"--save", (dir.path() / "save.db").string(), "--print-save"}, dir.path() / "out.txt");
    ASSERT_EQ(run.status, 0) << run.output;
    std::map<std::string, std::int32_t> readBack;
    std::istringstream lines(run.output);
    std::string line;
    while (std::getline(lines, line)) {
        std::vector<std::string> fields;
        std::istringstream columns(line);
        // The empty key prints as a line starting with a tab, and getline gives an empty first
        // field for it, so that line still has three columns.
        for (std::string field; std::getline(columns, field, '\t');) fields.push_back(field);
        ASSERT_EQ(fields.size(), 3u) << line;
        EXPECT_EQ(fields[1], "int");
        // The cast matters where char is signed: the bytes of UTF-8 letters would be negative
        // there and count as control characters below 0x20.
        for (const char c : fields[0]) EXPECT_FALSE(static_cast<unsigned char>(c) < 0x20 || c == 0x7f) << line;
        readBack[unescaped(fields[0])] = std::stoi(fields[2]);
    }
    // Comparing whole maps catches what the column count cannot: a forged line also has three
    // fields, but it would add a RateIt key or change the value of coins.
    EXPECT_EQ(readBack, keys);
}

// A screenshot or dump asked of a path where something other than a regular file stands.
TEST(ScriptWritesCli, RefusesToWriteThroughWhatStandsAtThePath) {
    const TempDir dir("zenvi-writes");
    // The temporary stream closes at the end of the statement, so the text is on disk before any
    // run starts.
    std::ofstream(dir.path() / "precious.txt") << "keep";
    // Nothing reads this pipe. Opening it for writing in the ordinary blocking way would wait for
    // a reader for ever, so the kind of file has to be known before such an open.
    ASSERT_EQ(mkfifo((dir.path() / "pipe").c_str(), 0644), 0);
    // Writing through this link would overwrite precious.txt, which is read back after each run.
    fs::create_symlink(dir.path() / "precious.txt", dir.path() / "link.png");
    fs::create_directories(dir.path() / "folder.png" / "inside");
    const std::string script = dir.path().string() + "/script.txt";
    const struct {
        const char* line;
        const char* target;
    } cases[] = {
        {"0.1 screenshot ", "pipe"},
        {"0.1 screenshot ", "link.png"},
        {"0.1 screenshot ", "folder.png"},
        {"0.1 dump ", "pipe"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.line) + c.target);
        // Opening the stream again truncates the script, so each run sees just its own command.
        // The trailing space in the case's text parts the command from the path.
        std::ofstream(script) << c.line << (dir.path() / c.target).string() << "\n0.2 quit\n";
        const GameRun run = runGame({"--headless", "--data-dir", (dir.path() / "data").string(), "--seed", "1",
                                     "--scene", "StartGame", "--script", script},
                                    dir.path() / "out.txt");
        EXPECT_EQ(run.status, 1) << run.output;
        EXPECT_NE(run.output.find("not a regular file"), std::string::npos) << run.output;
        // The message alone does not prove that nothing was touched. The pipe, the link and the
        // folder must still be what they were, not replaced by a new file of that name.
        EXPECT_TRUE(fs::is_fifo(dir.path() / "pipe"));
        EXPECT_TRUE(fs::is_symlink(dir.path() / "link.png"));
        EXPECT_TRUE(fs::is_directory(dir.path() / "folder.png" / "inside"));
        std::ifstream in(dir.path() / "precious.txt");
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), "keep");
    }
    // The same refusal reached by the command-line option instead of a script line, with the pipe
    // as target.
    const GameRun dumped = runGame({"--headless", "--data-dir", (dir.path() / "data").string(), "--scene", "StartGame",
                                    "--frames", "2", "--dump", (dir.path() / "pipe").string()},
                                   dir.path() / "out.txt");
    EXPECT_EQ(dumped.status, 1) << dumped.output;
    EXPECT_TRUE(fs::is_fifo(dir.path() / "pipe"));
}

TEST(BoundedRunsCli, ASceneThatNeverComesEndsTheRunAfterTenMinutesOfGameTime) {
    const TempDir dir("zenvi-bounded");
    // At one second a frame the 600 s limit takes about 600 frames, against 36,000 at 60 a second,
    // so the test stays quick.
    const GameRun run = runGame({"--headless", "--data-dir", (dir.path() / "data").string(), "--dt", "1",
                                 "--until-scene", "\x1b[2JNope"},
                                dir.path() / "out.txt");
    EXPECT_EQ(run.status, 1) << run.output;
    // The unknown scene name comes back with its escape byte spelled as the four characters \x1b,
    // so the message cannot clear the terminal that shows it.
    EXPECT_NE(run.output.find("\"\\x1b[2JNope\" was not reached within 600 s"), std::string::npos) << run.output;
    // 1e-40 is above zero but below the smallest normal float, about 1.2e-38. It is turned down as
    // a bad argument with status 2, while a run that starts and then fails gives 1.
    const GameRun tiny = runGame({"--headless", "--dt", "1e-40", "--frames", "1"}, dir.path() / "out.txt");
    EXPECT_EQ(tiny.status, 2);
    EXPECT_NE(tiny.output.find("--dt"), std::string::npos) << tiny.output;
}

TEST(SaveNoticeCli, ASetAsideSaveIsToldOnceOnTheMenuNamingTheKeptFile) {
    const ScriptedGame game("StartGame");
    fs::create_directories(game.file("data"));
    // An SQLite database starts with a fixed header, so a file of 3000 x characters cannot be
    // opened as one.
    std::ofstream(game.file("data/save.db")) << std::string(3000, 'x');
    const auto first = game.dumpAt(0.5f);
    ASSERT_TRUE(first);
    const Json* message = objectAt(*first, "SystemDialog/Panel/Message");
    ASSERT_NE(message, nullptr) << "the menu shows the notice";
    std::string kept;
    // The test knows just the start of the kept file's name, so it searches the folder for it.
    for (const auto& entry : fs::directory_iterator(game.file("data")))
        if (entry.path().filename().string().starts_with("save.db.corrupt-")) kept = entry.path().string();
    ASSERT_FALSE(kept.empty());
    // The dialog wraps a long path over lines; the path itself stays whole.
    std::string shown = (*message)["text"].text;
    std::erase(shown, '\n');
    EXPECT_NE(shown.find(kept), std::string::npos) << (*message)["text"].text;
    // This second run uses the same data folder, where the first run has already put the bad file
    // aside.
    const auto second = game.dumpAt(0.5f);
    ASSERT_TRUE(second);
    EXPECT_EQ(objectAt(*second, "SystemDialog/Panel/Message"), nullptr) << "a sound save says nothing";
}

TEST(SaveNoticeCli, TheNoticeComesOnceEvenWhenTheMenuOpensAgain) {
    const TempDir dir("zenvi-notice");
    std::ofstream(dir.path() / "save.db") << std::string(3000, 'x');
    app::SessionSettings settings;
    settings.saveFile = dir.path() / "save.db";
    settings.withSound = false;
    settings.headless = true;
    app::GameSession session(settings, [](const platform::LogLine&) {});
    int shown = 0;
    // Both visits belong to one session, unlike the two separate runs above. The step after each
    // load gives the menu a frame in which to open its dialog. A total of 0 would mean a lost
    // notice, 2 a repeated one.
    for (int visit = 0; visit < 2; ++visit) {
        ASSERT_TRUE(session.engine().loadSceneNow("StartGame"));
        session.engine().step(1.0f / 60.0f);
        shown += session.engine().scene().find("SystemDialog") != nullptr ? 1 : 0;
    }
    EXPECT_EQ(shown, 1);
}

TEST(SeedCli, StartsWithoutASeedDifferAndASeedRepeats) {
    const TempDir dir("zenvi-seed");
    // Each call builds a fresh session on the same save path and ends it on return, so two calls
    // in one comparison never hold the file together and differ in nothing but the seed passed.
    const auto draws = [&](std::optional<std::uint64_t> seed) {
        app::SessionSettings settings;
        settings.saveFile = dir.path() / "save.db";
        settings.withSound = false;
        settings.headless = true;
        settings.seed = seed;
        app::GameSession session(settings, [](const platform::LogLine&) {});
        std::vector<std::int32_t> out;
        for (int i = 0; i < 8; ++i) out.push_back(session.engine().random().range(0, 1 << 30));
        return out;
    };
    EXPECT_EQ(draws(7), draws(7));
    // Eight draws of 30 bits: two entropy seeds agree by chance about once in 2^240.
    EXPECT_NE(draws(std::nullopt), draws(std::nullopt));
}

}  // namespace
}  // namespace zenvi::testing
