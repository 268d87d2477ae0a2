// Where the save lives: the order of options and variables that choose the folder and the file.
#include "platform/data_dir.h"

#include <gtest/gtest.h>

#include <vector>

namespace zenvi::platform {
namespace {

using std::nullopt;

// One row of the table. The five inputs go by position: the folder option, the save option, the
// folder from the environment, the XDG data home and the home folder. Reordering the fields of
// DataDirInputs would change what each row means.
struct Case {
    const char* name;
    DataDirInputs inputs;
    const char* dataDir;
    const char* saveFile;
    bool warned;
};

// Folder and save file are chosen separately: "/opt" with "/tmp/mine.db" keeps /opt as the folder
// but saves to the named file. An empty value falls through to the next source, and so does a
// relative XDG path, while a relative folder option is used as given.
TEST(DataDir, ResolutionOrder) {
    // clang-format off
    const std::vector<Case> cases = {
        {"home only", {nullopt, nullopt, nullopt, nullopt, "/home/p"},
         "/home/p/.local/share/zenvi-puzzles", "/home/p/.local/share/zenvi-puzzles/save.db", false},
        {"home with trailing slash", {nullopt, nullopt, nullopt, nullopt, "/home/p/"},
         "/home/p/.local/share/zenvi-puzzles", "/home/p/.local/share/zenvi-puzzles/save.db", false},
        {"xdg data home", {nullopt, nullopt, nullopt, "/xdg", "/home/p"},
         "/xdg/zenvi-puzzles", "/xdg/zenvi-puzzles/save.db", false},
        {"xdg without home", {nullopt, nullopt, nullopt, "/xdg", nullopt},
         "/xdg/zenvi-puzzles", "/xdg/zenvi-puzzles/save.db", false},
        {"empty xdg is unset", {nullopt, nullopt, nullopt, "", "/home/p"},
         "/home/p/.local/share/zenvi-puzzles", "/home/p/.local/share/zenvi-puzzles/save.db", false},
        {"relative xdg is unset", {nullopt, nullopt, nullopt, "relative/share", "/home/p"},
         "/home/p/.local/share/zenvi-puzzles", "/home/p/.local/share/zenvi-puzzles/save.db", false},
        {"environment folder beats xdg", {nullopt, nullopt, "/env", "/xdg", "/home/p"},
         "/env", "/env/save.db", false},
        {"empty environment folder is unset", {nullopt, nullopt, "", "/xdg", "/home/p"},
         "/xdg/zenvi-puzzles", "/xdg/zenvi-puzzles/save.db", false},
        {"option beats environment", {"/opt", nullopt, "/env", "/xdg", "/home/p"},
         "/opt", "/opt/save.db", false},
        {"relative option is kept", {"games/zenvi", nullopt, nullopt, nullopt, "/home/p"},
         "games/zenvi", "games/zenvi/save.db", false},
        {"save alone", {nullopt, "/tmp/mine.db", nullopt, nullopt, "/home/p"},
         "/home/p/.local/share/zenvi-puzzles", "/tmp/mine.db", false},
        {"save beats the folder's file", {"/opt", "/tmp/mine.db", "/env", nullopt, "/home/p"},
         "/opt", "/tmp/mine.db", false},
        {"nothing set", {nullopt, nullopt, nullopt, nullopt, nullopt}, ".", "./save.db", true},
        {"only empty values", {"", "", "", "", ""}, ".", "./save.db", true},
        {"relative xdg and no home", {nullopt, nullopt, nullopt, "rel", nullopt}, ".", "./save.db", true},
        {"save without home", {nullopt, "mine.db", nullopt, nullopt, nullopt}, ".", "mine.db", true},
    };
    // clang-format on
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const DataDirChoice choice = resolveDataDir(c.inputs);
        // Compared as paths, not strings: a doubled slash would not matter, but a trailing slash
        // or a leading "./" would still make two paths differ.
        EXPECT_EQ(choice.dataDir, std::filesystem::path(c.dataDir));
        EXPECT_EQ(choice.saveFile, std::filesystem::path(c.saveFile));
        // A warning goes with the folder falling back to ".", even when the save file itself was
        // named, as in the row "save without home".
        EXPECT_EQ(choice.warning.has_value(), c.warned);
        // The wording is left free; a warning only has to say something.
        if (choice.warning) {
            EXPECT_FALSE(choice.warning->empty());
        }
    }
}

}  // namespace
}  // namespace zenvi::platform
