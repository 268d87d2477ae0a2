// The command line: options parsed into values, and malformed ones reported by name.
#include <gtest/gtest.h>

#include "app/command_line.h"

namespace zenvi::app {
namespace {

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

}  // namespace
}  // namespace zenvi::app
