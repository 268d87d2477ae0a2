// The command line: options parsed into values, and malformed ones reported by name.
#include <gtest/gtest.h>

#include <functional>

#include "app/command_line.h"

namespace zenvi::app {
namespace {

// The arguments are passed without the program's name. An empty value, as after --save below, is
// reported just like a missing one.
TEST(CommandLineTest, ParsesOptionsAndRejectsMalformedOnes) {
    const auto ok = parseCommandLine({"--data-dir", "/d", "--save", "/s.db", "--print-save"});
    ASSERT_FALSE(ok.error);
    EXPECT_EQ(ok.options.dataDir, "/d");
    EXPECT_EQ(ok.options.saveFile, "/s.db");
    EXPECT_TRUE(ok.options.printSave);

    const struct {
        std::vector<std::string> args;
        std::string error;
    } bad[] = {
        {{"--data-dir"}, "option --data-dir needs a value"},
        {{"--save", ""}, "option --save needs a value"},
        {{"--frobnicate"}, "unknown option --frobnicate (see --help)"},
    };
    for (const auto& c : bad) EXPECT_EQ(parseCommandLine(c.args).error, c.error);
}

TEST(CommandLineTest, DefaultsSuitAnOrdinaryWindowedRun) {
    const Options o = parseCommandLine({}).options;
    EXPECT_EQ(o.windowMode, WindowMode::Default);
    EXPECT_FALSE(o.headless);
    // Compared exactly, which works because the expected value is the same float division.
    EXPECT_EQ(o.frameSeconds, 1.0f / 60.0f);
    // These are optional and count as true once given, even when the value is 0, so this shows
    // that none of them has a default.
    EXPECT_FALSE(o.startScene || o.seed || o.frames || o.untilScene || o.scriptFile || o.dumpFile);
}

TEST(CommandLineTest, ReadsEveryRunOption) {
    // Each row carries its own check, since the options differ in type. The numbers probe the
    // edges: 18446744073709551615 is the largest 64-bit seed, 5000000000 frames do not fit in 32
    // bits, and 0.0001 and 1 are the two ends allowed for --dt. Repeating --fullscreen is no
    // conflict.
    const struct {
        std::vector<std::string> args;
        std::function<bool(const Options&)> holds;
    } cases[] = {
        {{"--scene", "Menu"}, [](const Options& o) { return o.startScene == "Menu"; }},
        {{"--seed", "18446744073709551615"}, [](const Options& o) { return o.seed == 18446744073709551615ull; }},
        {{"--seed", "0"}, [](const Options& o) { return o.seed == 0u; }},
        {{"--windowed"}, [](const Options& o) { return o.windowMode == WindowMode::Windowed; }},
        {{"--fullscreen", "--fullscreen"}, [](const Options& o) { return o.windowMode == WindowMode::Fullscreen; }},
        {{"--headless"}, [](const Options& o) { return o.headless; }},
        {{"--dt", "0.1"}, [](const Options& o) { return o.frameSeconds == 0.1f; }},
        {{"--dt", "1"}, [](const Options& o) { return o.frameSeconds == 1.0f; }},
        {{"--dt", "0.0001"}, [](const Options& o) { return o.frameSeconds == 1e-4f; }},
        {{"--frames", "1"}, [](const Options& o) { return o.frames == 1; }},
        {{"--frames", "5000000000"}, [](const Options& o) { return o.frames == 5000000000ll; }},
        {{"--until-scene", "Puzzle 3"}, [](const Options& o) { return o.untilScene == "Puzzle 3"; }},
        {{"--script", "in.txt"}, [](const Options& o) { return o.scriptFile == "in.txt"; }},
        {{"--dump", "out.json"}, [](const Options& o) { return o.dumpFile == "out.json"; }},
        {{"--no-videos"}, [](const Options& o) { return o.noVideos; }},
        {{"--headless", "--frames", "3", "--scene", "A", "--dump", "d.json", "--seed", "7"},
         [](const Options& o) {
             return o.headless && o.frames == 3 && o.startScene == "A" && o.dumpFile == "d.json" && o.seed == 7u;
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(::testing::PrintToString(c.args));
        const ParsedOptions parsed = parseCommandLine(c.args);
        // Stops at a parse error, because the options are only worth checking after a successful
        // parse. The error is dereferenced only when there is one.
        ASSERT_FALSE(parsed.error) << *parsed.error;
        EXPECT_TRUE(c.holds(parsed.options));
    }
}

// An argument beginning with two dashes is not taken as a value, so --scene followed by --headless
// lacks one. A single dash is accepted as a value, which is why --seed -1 is reported as out of
// range and not as missing.
TEST(CommandLineTest, NamesTheOptionThatCannotBeUsed) {
    // The range texts are shared by the rows below, so a change of wording in the parser has to be
    // made only once here.
    const std::string seedRange = "a whole number from 0 to 18446744073709551615";
    const std::string dtRange = "a number of seconds from 0.0001 to 1";
    const std::string framesRange = "a whole number of frames, at least 1";
    // The rows start just outside the limits, such as a seed one above the largest and a --dt of
    // 0.00009, then go on to text that is only partly a number: "12abc", "1/60" and " 3" are
    // refused whole, not read up to the first bad character. A control character in a value comes
    // back as the visible text \x1b, so the message cannot send commands to a terminal.
    const struct {
        std::vector<std::string> args;
        std::string error;
    } bad[] = {
        {{"--scene"}, "option --scene needs a value"},
        {{"--scene", "--headless"}, "option --scene needs a value"},
        {{"--until-scene"}, "option --until-scene needs a value"},
        {{"--script"}, "option --script needs a value"},
        {{"--dump", ""}, "option --dump needs a value"},
        {{"--seed"}, "option --seed needs a value"},
        {{"--seed", "-1"}, "option --seed needs " + seedRange + ", not \"-1\""},
        {{"--seed", "18446744073709551616"}, "option --seed needs " + seedRange + ", not \"18446744073709551616\""},
        {{"--seed", "12abc"}, "option --seed needs " + seedRange + ", not \"12abc\""},
        {{"--dt", "0"}, "option --dt needs " + dtRange + ", not \"0\""},
        {{"--dt", "-0.01"}, "option --dt needs " + dtRange + ", not \"-0.01\""},
        {{"--dt", "1.5"}, "option --dt needs " + dtRange + ", not \"1.5\""},
        {{"--dt", "nan"}, "option --dt needs " + dtRange + ", not \"nan\""},
        {{"--dt", "1/60"}, "option --dt needs " + dtRange + ", not \"1/60\""},
        {{"--dt", "1e-40"}, "option --dt needs " + dtRange + ", not \"1e-40\""},
        {{"--dt", "0.00009"}, "option --dt needs " + dtRange + ", not \"0.00009\""},
        {{"--dt", "1\x1b[2J"}, "option --dt needs " + dtRange + ", not \"1\\x1b[2J\""},
        {{"--frames", "0"}, "option --frames needs " + framesRange + ", not \"0\""},
        {{"--frames", "2.5"}, "option --frames needs " + framesRange + ", not \"2.5\""},
        {{"--frames", " 3"}, "option --frames needs " + framesRange + ", not \" 3\""},
        {{"--windowed", "--fullscreen"}, "options --windowed and --fullscreen cannot be used together"},
        {{"--fullscreen", "--headless", "--windowed"}, "options --windowed and --fullscreen cannot be used together"},
        // The first problem is the one reported.
        {{"--bogus", "--frames", "0"}, "unknown option --bogus (see --help)"},
    };
    // Only one error is reported for each command line. The conflict between the two window modes
    // is found in either order and with other options between them.
    for (const auto& c : bad) EXPECT_EQ(parseCommandLine(c.args).error, c.error) << ::testing::PrintToString(c.args);
}

// Both ways of naming a picture fill one list in the order given. After --add-picture a name may
// begin with a dash, as -dash.webp does; standing alone, such a name is read as an option and
// refused.
TEST(CommandLineTest, PicturesComeByOptionOrAsPlainArgumentsInOrder) {
    // A file manager's "open with" passes the files alone; options may stand between them.
    const ParsedOptions parsed = parseCommandLine(
        {"--add-picture", "/p/a.png", "b c.jpg", "--headless", "--add-picture", "-dash.webp", "Фото.jpeg"});
    ASSERT_FALSE(parsed.error) << *parsed.error;
    // The name with a space and the one in Cyrillic letters must come through unchanged.
    EXPECT_EQ(parsed.options.addPictures, (std::vector<std::string>{"/p/a.png", "b c.jpg", "-dash.webp", "Фото.jpeg"}));
    EXPECT_TRUE(parsed.options.headless);
    EXPECT_TRUE(parseCommandLine({}).options.addPictures.empty());

    const struct {
        std::vector<std::string> args;
        std::string error;
    } bad[] = {
        {{"--add-picture"}, "option --add-picture needs a value"},
        {{"--add-picture", "--headless"}, "option --add-picture needs a value"},
        {{"-x.png"}, "unknown option -x.png (see --help)"},
    };
    for (const auto& c : bad) EXPECT_EQ(parseCommandLine(c.args).error, c.error) << ::testing::PrintToString(c.args);
    // The line break and two spaces in front make sure the option has its own line in the help and
    // is not just mentioned in some other text.
    EXPECT_NE(helpText().find("\n  --add-picture FILE "), std::string::npos);
}

TEST(CommandLineTest, HelpDocumentsEveryOptionAndTheScriptCommands) {
    const std::string help = helpText();
    // Each option is searched for at the start of a help line and with a space behind it, so a
    // longer option beginning with the same letters does not count as a match.
    for (const char* option : {"--data-dir DIR", "--save PATH", "--print-save", "--scene NAME", "--seed N", "--windowed",
                               "--fullscreen", "--headless", "--dt S", "--frames N", "--until-scene NAME",
                               "--script FILE", "--dump PATH", "--no-videos", "--version", "--help"})
        EXPECT_NE(help.find(std::string("\n  ") + option + " "), std::string::npos) << option;
    // The script commands are looked for anywhere in the text, so their place and indentation in
    // the help may change freely.
    for (const char* command : {"AT press X Y", "AT move X Y", "AT release X Y", "AT tap X Y", "AT key NAME",
                                "AT button NAME", "AT screenshot PATH", "AT dump PATH", "AT quit"})
        EXPECT_NE(help.find(command), std::string::npos) << command;
}

// Looks for the bindings as they are printed, with the gamepad button in brackets after the key,
// and also for a few of the lower-case names such as dpad_left. A binding that is renamed has to
// be changed here too.
TEST(CommandLineTest, HelpListsTheKeyAndGamepadBindings) {
    const std::string help = helpText();
    for (const char* binding : {"Tab and Shift+Tab", "Enter or Space [A]", "Escape [B]", "P [Start]", "H [Y]",
                                "Enter [X]", "F11", "shift+tab", "dpad_left", "left_shoulder"})
        EXPECT_NE(help.find(binding), std::string::npos) << binding;
}

}  // namespace
}  // namespace zenvi::app
