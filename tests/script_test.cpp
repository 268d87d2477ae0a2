// Timed input scripts: the line format, messages for malformed lines, time order and taps frame by frame.
#include "app/script.h"

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>

#include "temp_dir.h"

namespace zenvi::app {
namespace {

using Kind = ScriptCommand::Kind;
using platform::Vec2;

// Key and button lines have their own test below; the other seven kinds are read here from one
// script.
TEST(ScriptTest, ReadsEveryCommandWithCommentsAndBlankLines) {
    // The text mixes the awkward spellings: tabs and runs of spaces, an exponent, a carriage
    // return before the newline, a line of blanks, and a last line without a newline. A # inside a
    // word belongs to the word, as in menu#2.png, while one that starts a word opens a comment.
    const ParsedScript parsed = parseScript(
        "# a title comment\n"
        "\n"
        "0 press 10 20\n"
        "0.5   move\t-3.25 1e2   # trailing comment\n"
        "1 release 30 40\r\n"
        "   \n"
        "1.5 tap 540 960\n"
        "2 screenshot shots/menu#2.png\n"
        "2.5 dump \"my dumps/a b.json\" # quoted to hold spaces\n"
        "3 quit",
        "s.txt");
    ASSERT_FALSE(parsed.error) << *parsed.error;
    const struct {
        float time;
        Kind kind;
        Vec2 point;
        std::string path;
        int line;
    } expected[] = {
        {0.0f, Kind::Press, {10, 20}, "", 3},
        {0.5f, Kind::Move, {-3.25f, 100}, "", 4},
        {1.0f, Kind::Release, {30, 40}, "", 5},
        {1.5f, Kind::Tap, {540, 960}, "", 7},
        {2.0f, Kind::Screenshot, {}, "shots/menu#2.png", 8},
        {2.5f, Kind::Dump, {}, "my dumps/a b.json", 9},
        {3.0f, Kind::Quit, {}, "", 10},
    };
    // The loop below indexes both lists by the same number, so a wrong count has to stop the test
    // here.
    ASSERT_EQ(parsed.commands.size(), std::size(expected));
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        SCOPED_TRACE(i);
        const ScriptCommand& c = parsed.commands[i];
        EXPECT_EQ(c.time, expected[i].time);
        EXPECT_EQ(c.kind, expected[i].kind);
        EXPECT_EQ(c.point, expected[i].point);
        EXPECT_EQ(c.path, expected[i].path);
        EXPECT_EQ(c.line, expected[i].line);
    }
}

// The table goes through the names a script may use for keys and for pad buttons, with the key
// press each one must produce.
TEST(ScriptTest, ReadsKeyAndButtonLinesByName) {
    using platform::KeyName;
    using platform::KeyPress;
    const struct {
        const char* line;
        Kind kind;
        // The last flag is true just for shift+tab, which yields the Tab key with that flag set
        // rather than a key of its own.
        KeyPress key;
    } cases[] = {
        {"1 key left", Kind::Key, {KeyName::Left, false, false}},
        {"1 key right", Kind::Key, {KeyName::Right, false, false}},
        {"1 key up", Kind::Key, {KeyName::Up, false, false}},
        {"1 key down", Kind::Key, {KeyName::Down, false, false}},
        {"1 key tab", Kind::Key, {KeyName::Tab, false, false}},
        {"1 key shift+tab", Kind::Key, {KeyName::Tab, false, true}},
        {"1 key enter", Kind::Key, {KeyName::Enter, false, false}},
        {"1 key space", Kind::Key, {KeyName::Space, false, false}},
        {"1 key escape", Kind::Key, {KeyName::Escape, false, false}},
        {"1 key h", Kind::Key, {KeyName::H, false, false}},
        {"1 key p", Kind::Key, {KeyName::P, false, false}},
        {"1 button a", Kind::Button, {KeyName::ButtonA, false, false}},
        {"1 button b", Kind::Button, {KeyName::ButtonB, false, false}},
        {"1 button x", Kind::Button, {KeyName::ButtonX, false, false}},
        {"1 button y", Kind::Button, {KeyName::ButtonY, false, false}},
        {"1 button start", Kind::Button, {KeyName::ButtonStart, false, false}},
        {"1 button back", Kind::Button, {KeyName::ButtonBack, false, false}},
        {"1 button dpad_left", Kind::Button, {KeyName::DpadLeft, false, false}},
        {"1 button dpad_right", Kind::Button, {KeyName::DpadRight, false, false}},
        {"1 button dpad_up", Kind::Button, {KeyName::DpadUp, false, false}},
        {"1 button dpad_down", Kind::Button, {KeyName::DpadDown, false, false}},
        {"1 button left_shoulder", Kind::Button, {KeyName::LeftShoulder, false, false}},
        {"1 button right_shoulder", Kind::Button, {KeyName::RightShoulder, false, false}},
    };
    for (const auto& c : cases) {
        const ParsedScript parsed = parseScript(c.line, "s");
        // The error text is read only when the assertion fails, which is when the optional holds a
        // value.
        ASSERT_FALSE(parsed.error) << c.line << ": " << *parsed.error;
        ASSERT_EQ(parsed.commands.size(), 1u) << c.line;
        EXPECT_EQ(parsed.commands[0].kind, c.kind) << c.line;
        EXPECT_EQ(parsed.commands[0].key, c.key) << c.line;
    }
}

// A missing or surplus name gets the bare usage message, while a single unknown name is quoted and
// followed by the list of accepted ones. Names are case-sensitive, so Left is refused although
// left is a key.
TEST(ScriptTest, NamesAKeyOrButtonItDoesNotKnow) {
    const struct {
        const char* text;
        std::string error;
    } bad[] = {
        {"1 key", "s.txt:1: expected \"AT key NAME\""},
        {"1 key left right", "s.txt:1: expected \"AT key NAME\""},
        {"1 key f11", "s.txt:1: expected \"AT key NAME\", \"f11\" is not a key (expected left, right, up, down, tab, "
                      "shift+tab, enter, space, escape, h, p)"},
        // A pad's name is no key, and a key's name no pad button.
        {"1 key a", "s.txt:1: expected \"AT key NAME\", \"a\" is not a key (expected left, right, up, down, tab, "
                    "shift+tab, enter, space, escape, h, p)"},
        {"1 key Left", "s.txt:1: expected \"AT key NAME\", \"Left\" is not a key (expected left, right, up, down, "
                       "tab, shift+tab, enter, space, escape, h, p)"},
        {"1 button left", "s.txt:1: expected \"AT button NAME\", \"left\" is not a pad button (expected a, b, x, y, "
                          "start, back, dpad_left, dpad_right, dpad_up, dpad_down, left_shoulder, right_shoulder)"},
        {"1 button shift+a", "s.txt:1: expected \"AT button NAME\", \"shift+a\" is not a pad button (expected a, b, "
                             "x, y, start, back, dpad_left, dpad_right, dpad_up, dpad_down, left_shoulder, "
                             "right_shoulder)"},
        {"1 button", "s.txt:1: expected \"AT button NAME\""},
    };
    for (const auto& c : bad) {
        const ParsedScript parsed = parseScript(c.text, "s.txt");
        // An optional compares equal to a string only when it holds that string, so this also
        // proves that an error was reported.
        EXPECT_EQ(parsed.error, c.error) << c.text;
        EXPECT_TRUE(parsed.commands.empty()) << c.text;
    }
}

TEST(ScriptTest, SortsByTimeKeepingTheFileOrderOfTies) {
    const ParsedScript parsed = parseScript("2 quit\n1 press 1 1\n0.5 move 2 2\n1 move 3 3\n1 release 4 4\n", "s");
    ASSERT_FALSE(parsed.error);
    std::vector<int> lines;
    for (const ScriptCommand& c : parsed.commands) lines.push_back(c.line);
    EXPECT_EQ(lines, (std::vector<int>{3, 2, 4, 5, 1}));
}

// The rows cover wrong argument counts, bad numbers, an empty path, unknown commands, bad times
// and an open quote. The words inf and nan are refused as numbers although common parsing
// functions accept them, and the time must not be negative.
TEST(ScriptTest, NamesTheLineAndWhatIsWrongWithIt) {
    const struct {
        const char* text;
        std::string error;
    } bad[] = {
        {"0 press 1 2\n\n1 press 1\n", "s.txt:3: expected \"AT press X Y\""},
        {"1 move 1 2 3", "s.txt:1: expected \"AT move X Y\""},
        {"1 release", "s.txt:1: expected \"AT release X Y\""},
        {"1 tap x 2", "s.txt:1: expected \"AT tap X Y\", \"x\" is not a finite number"},
        {"1 tap 2 inf", "s.txt:1: expected \"AT tap X Y\", \"inf\" is not a finite number"},
        {"1 press nan 2", "s.txt:1: expected \"AT press X Y\", \"nan\" is not a finite number"},
        {"1 screenshot", "s.txt:1: expected \"AT screenshot PATH\""},
        {"1 dump a.json b.json", "s.txt:1: expected \"AT dump PATH\""},
        {"1 dump \"\"", "s.txt:1: expected \"AT dump PATH\", the path is empty"},
        {"1 quit now", "s.txt:1: expected \"AT quit\""},
        {"# ok\n1 jump 2 3", "s.txt:2: unknown command \"jump\" (expected press, move, release, tap, key, button, screenshot, dump or quit)"},
        {"1 Press 2 3", "s.txt:1: unknown command \"Press\" (expected press, move, release, tap, key, button, screenshot, dump or quit)"},
        {"press 1 2", "s.txt:1: the time \"press\" is not a non-negative number of seconds"},
        {"-1 quit", "s.txt:1: the time \"-1\" is not a non-negative number of seconds"},
        {"inf quit", "s.txt:1: the time \"inf\" is not a non-negative number of seconds"},
        {"1s quit", "s.txt:1: the time \"1s\" is not a non-negative number of seconds"},
        {"2", "s.txt:1: expected a command after the time 2"},
        {"1 screenshot \"open", "s.txt:1: a double quote is not closed"},
    };
    for (const auto& c : bad) {
        const ParsedScript parsed = parseScript(c.text, "s.txt");
        EXPECT_EQ(parsed.error, c.error) << c.text;
        EXPECT_TRUE(parsed.commands.empty()) << c.text;
    }
}

TEST(ScriptTest, AByteOrderMarkAndForeignWordsAreHandled) {
    // The literal is split after the mark because a hex escape takes in as many hex digits as
    // follow, so the 1 of the command would join \xBF.
    const ParsedScript marked = parseScript("\xEF\xBB\xBF" "1 quit\n", "s.txt");
    ASSERT_FALSE(marked.error) << *marked.error;
    ASSERT_EQ(marked.commands.size(), 1u);
    // What the script says is echoed escaped, so it cannot rewrite the terminal or the log.
    const ParsedScript hostile = parseScript("1 \x1b[31mjump\n", "s.txt");
    ASSERT_TRUE(hostile.error);
    // The raw escape byte must be absent from the message, and the next check wants it spelled out
    // as the four characters \x1b in front of the word.
    EXPECT_EQ(hostile.error->find('\x1b'), std::string::npos) << *hostile.error;
    EXPECT_NE(hostile.error->find("\\x1b[31mjump"), std::string::npos) << *hostile.error;
}

TEST(ScriptTest, OnlyASmallRegularFileIsRead) {
    const testing::TempDir dir;
    const auto pipe = dir.path() / "pipe.txt";
    // Opening a FIFO for reading normally blocks until a writer appears, and none comes here, so a
    // reader that simply opened the path would hang the test.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0644), 0);
    const ParsedScript fromPipe = readScript(pipe);
    ASSERT_TRUE(fromPipe.error);
    EXPECT_NE(fromPipe.error->find("FIFO"), std::string::npos) << *fromPipe.error;
    const auto huge = dir.path() / "huge.txt";
    // The unnamed stream is destroyed at the end of the statement, so the line is on disk before
    // the file is resized.
    std::ofstream(huge) << "1 quit\n";
    // Growing the file to 8 MiB fills it with zero bytes after a valid first line. The check on
    // the message below makes sure that it is refused for its size and not for its content.
    std::filesystem::resize_file(huge, 8u << 20);
    const ParsedScript fromHuge = readScript(huge);
    ASSERT_TRUE(fromHuge.error);
    EXPECT_NE(fromHuge.error->find("larger than"), std::string::npos) << *fromHuge.error;
}

TEST(ScriptTest, ReadsAFileAndNamesAFileItCannotRead) {
    const testing::TempDir dir;
    const auto file = dir.path() / "script.txt";
    std::ofstream(file) << "1 quit\n0 tap 1 2\n1 bogus\n";
    const ParsedScript broken = readScript(file);
    // The message starts with the path as it was given, followed by the line number, as
    // parseScript does with the name passed to it.
    EXPECT_EQ(broken.error, file.string() + ":3: unknown command \"bogus\" (expected press, move, release, tap, key, button, "
                                            "screenshot, dump or quit)");

    // Opening the stream again truncates the file, so the bogus third line is gone.
    std::ofstream(file) << "1 quit\n0 tap 1 2\n";
    const ParsedScript good = readScript(file);
    ASSERT_FALSE(good.error) << *good.error;
    ASSERT_EQ(good.commands.size(), 2u);
    // The tap stands on the second line but is due at 0, so it comes before the quit at 1: a
    // script read from a file is sorted too.
    EXPECT_EQ(good.commands[0].kind, Kind::Tap);

    // A path that does not exist and a path that is a directory must both give the same opening
    // words; what follows them is left open.
    for (const auto& unreadable : {dir.path() / "missing.txt", dir.path()}) {
        const ParsedScript missing = readScript(unreadable);
        ASSERT_TRUE(missing.error);
        EXPECT_TRUE(missing.error->starts_with(unreadable.string() + ": cannot read the script")) << *missing.error;
    }
}

// The kinds and lines handed out by one call.
std::vector<std::pair<Kind, int>> handedOut(ScriptPlayer& player, float now) {
    // Each call to due moves the player on, so one call of this helper stands for one frame and
    // cannot be repeated to look again.
    std::vector<std::pair<Kind, int>> out;
    for (const ScriptCommand& c : player.due(now)) out.emplace_back(c.kind, c.line);
    return out;
}

// A tap is one line in the script but two commands for the game: a press in the frame it falls due
// and a release in the following one, both carrying the tap's line number.
TEST(ScriptTest, PlayerHandsOutDueCommandsAndReleasesTapsOnTheNextFrame) {
    const ParsedScript parsed = parseScript(
        "0.1 tap 5 6\n"      // 1
        "0.1 move 7 8\n"     // 2
        "0.2 dump d.json\n"  // 3
        "0.5 quit\n",        // 4
        "s");
    ASSERT_FALSE(parsed.error);
    ScriptPlayer player(parsed.commands);
    using Out = std::vector<std::pair<Kind, int>>;
    EXPECT_EQ(handedOut(player, 0.0f), Out{});
    EXPECT_EQ(handedOut(player, 0.1f), (Out{{Kind::Press, 1}, {Kind::Move, 2}}));
    // The release is owed to the next frame even when nothing else is due by then.
    EXPECT_EQ(handedOut(player, 0.15f), (Out{{Kind::Release, 1}}));
    // The tap is over, but the dump and the quit are still waiting.
    EXPECT_FALSE(player.finished());
    // A long frame hands out everything due at once, in order.
    EXPECT_EQ(handedOut(player, 1.0f), (Out{{Kind::Dump, 3}, {Kind::Quit, 4}}));
    EXPECT_TRUE(player.finished());
    // Asking again after the end gives an empty list, not the last commands once more.
    EXPECT_EQ(handedOut(player, 2.0f), Out{});
}

// The owed release must lead the next frame and keep the tap's own point, or the press at (9, 9)
// would arrive while the earlier one was still held.
TEST(ScriptTest, PlayerReleasesATapWhereItPressedBeforeWhatIsDueNext) {
    ScriptPlayer player(parseScript("0 tap 5 6\n0.01 press 9 9\n0.02 tap 1 1\n", "s").commands);
    const std::vector<ScriptCommand> first = player.due(0.0f);
    ASSERT_EQ(first.size(), 1u);
    EXPECT_EQ(first[0].kind, Kind::Press);
    EXPECT_EQ(first[0].point, (Vec2{5, 6}));
    // By 0.02 both remaining lines are due, so the frame holds the release at (5, 6), the press at
    // (9, 9) and the press of the second tap.
    const std::vector<ScriptCommand> second = player.due(0.02f);
    ASSERT_EQ(second.size(), 3u);
    EXPECT_EQ(second[0].kind, Kind::Release);
    EXPECT_EQ(second[0].point, (Vec2{5, 6}));
    EXPECT_EQ(second[1].kind, Kind::Press);
    EXPECT_EQ(second[2].kind, Kind::Press);
    // The time has not moved since the last call, yet the release comes: it waits for the next
    // call, not for a later time.
    const std::vector<ScriptCommand> third = player.due(0.02f);
    ASSERT_EQ(third.size(), 1u);
    EXPECT_EQ(third[0].kind, Kind::Release);
    EXPECT_EQ(third[0].point, (Vec2{1, 1}));
    // With the second tap's release handed out nothing is owed any more, so the player counts as
    // finished.
    EXPECT_TRUE(player.finished());
}

}  // namespace
}  // namespace zenvi::app
