// The player's settings file: what each line sets, and what a line that cannot be used says.
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <filesystem>
#include <fstream>

#include "app/player_settings.h"
#include "temp_dir.h"

namespace zenvi::app {
namespace {

// Checks how the player's settings text becomes settings, and how one setting is written back.
// parseSettings works on text alone and uses the name it is given only in its messages, while
// readSettingsFile applies the same line rules to a file after checking what kind of file it is.
// Both return the settings together with a list of problems, so a refused line leaves its default
// in place and the lines around it still count. withSetting returns the changed text, and
// keepSetting does the same to a file on disk and reports whether it could.
TEST(PlayerSettingsTest, LinesSetTheLinksAndAnalytics) {
    const ReadSettings read = parseSettings(
        "# my settings\n"
        "store_link = https://store.example/app?id=1#reviews\n"
        "  maker_link=https://store.example/dev  \r\n"
        "\n"
        "analytics = off\n",
        "settings.ini");
    EXPECT_TRUE(read.problems.empty());
    EXPECT_EQ(read.settings.storeLink, "https://store.example/app?id=1#reviews");  // '#' inside a value stays
    // The spaces before the key and the spaces and carriage return after the value are dropped,
    // and the equals sign needs no spaces around it.
    EXPECT_EQ(read.settings.makerLink, "https://store.example/dev");
    EXPECT_FALSE(read.settings.analytics);
}

TEST(PlayerSettingsTest, UnusableLinesAreNamedAndSkipped) {
    struct Case {
        const char* line;
        const char* problem;
    };
    const Case cases[] = {
        {"analytics = maybe", "settings.ini:1: analytics is \"on\" or \"off\", not \"maybe\"; skipped"},
        {"colour = blue", "settings.ini:1: unknown setting \"colour\"; skipped"},
        {"store_link =", "settings.ini:1: \"store_link\" has no value; skipped"},
        {"just words", "settings.ini:1: expected \"key = value\"; skipped"},
    };
    for (const Case& c : cases) {
        const ReadSettings read = parseSettings(c.line, "settings.ini");
        ASSERT_EQ(read.problems.size(), 1u) << c.line;
        EXPECT_EQ(read.problems[0], c.problem);
        EXPECT_TRUE(read.settings.analytics) << "the default holds";
        EXPECT_TRUE(read.settings.storeLink.empty());
    }
}

TEST(PlayerSettingsTest, AByteOrderMarkDoesNotSpoilTheFirstLine) {
    // The literal is split because a hex escape takes in every hex digit that follows: joined up,
    // the "a" of "analytics" would become part of \xBF.
    const ReadSettings read = parseSettings("\xEF\xBB\xBF" "analytics = off\n", "settings.ini");
    EXPECT_TRUE(read.problems.empty());
    EXPECT_FALSE(read.settings.analytics);
}

TEST(PlayerSettingsTest, LinksThatCannotBeOpenedAreRefusedAndTheDefaultHolds) {
    // The entries fail for different reasons: a scheme other than http or https, no host after the
    // slashes, no scheme at all, or a space inside the link.
    const char* const unusable[] = {"javascript:alert(1)", "file:///etc/passwd", "https://", "http:///path",
                                    "ftp://store.example/app", "store.example/app", "https://store.example/a b"};
    for (const char* key : {"store_link", "maker_link"}) {
        for (const char* link : unusable) {
            SCOPED_TRACE(std::string(key) + " = " + link);
            const ReadSettings read = parseSettings(std::string(key) + " = " + link + "\n", "settings.ini");
            ASSERT_EQ(read.problems.size(), 1u);
            // Only the file, line number and key are fixed here; the rest of the message may
            // differ between kinds of bad link.
            EXPECT_TRUE(read.problems[0].starts_with("settings.ini:1: " + std::string(key))) << read.problems[0];
            EXPECT_TRUE(read.settings.storeLink.empty());
            EXPECT_TRUE(read.settings.makerLink.empty());
        }
    }
    // A control character in a refused link is escaped, so the message stays one line.
    const ReadSettings read = parseSettings("store_link = javascript:\x1b[2J\n", "settings.ini");
    ASSERT_EQ(read.problems.size(), 1u);
    // The search is for a written-out backslash, "x1b" and the rest, not for the escape byte
    // itself.
    EXPECT_NE(read.problems[0].find("\\x1b[2J"), std::string::npos) << read.problems[0];
}

TEST(PlayerSettingsTest, OnlyASmallRegularFileIsRead) {
    const testing::TempDir dir("zenvi-settings");
    const auto file = dir.path() / "settings.ini";
    // A FIFO would hold the start for ever if it were opened to read; a link to a huge file would fill memory.
    ASSERT_EQ(mkfifo(file.c_str(), 0644), 0);
    ReadSettings read = readSettingsFile(file);
    ASSERT_EQ(read.problems.size(), 1u);
    EXPECT_NE(read.problems[0].find("FIFO"), std::string::npos) << read.problems[0];
    EXPECT_TRUE(read.settings.analytics);
    // The FIFO must go first, since the link made below takes the same name and cannot replace an
    // existing entry.
    std::filesystem::remove(file);
    {
        // The inner block closes the stream, so its line is on disk before the file is resized.
        std::ofstream big(dir.path() / "huge");
        big << "analytics = off\n";
    }
    // The file grows to 64 × 1,048,576 = 67,108,864 bytes but still begins with a valid "analytics
    // = off", so analytics staying on shows that none of it was used.
    std::filesystem::resize_file(dir.path() / "huge", 64u << 20);
    // The size that counts is that of the link's target; the link itself is only a few bytes long.
    std::filesystem::create_symlink(dir.path() / "huge", file);
    read = readSettingsFile(file);
    ASSERT_EQ(read.problems.size(), 1u);
    EXPECT_NE(read.problems[0].find("larger than"), std::string::npos) << read.problems[0];
    EXPECT_TRUE(read.settings.analytics) << "the defaults hold";
}

TEST(PlayerSettingsTest, AMissingFileGivesTheDefaults) {
    const testing::TempDir dir("zenvi-settings");
    const ReadSettings missing = readSettingsFile(dir.path() / "settings.ini");
    EXPECT_TRUE(missing.problems.empty());
    EXPECT_TRUE(missing.settings.analytics);
    // The temporary stream is closed at the end of this statement, so the read below sees both
    // lines.
    std::ofstream(dir.path() / "settings.ini") << "analytics = off\nbad line\n";
    const ReadSettings read = readSettingsFile(dir.path() / "settings.ini");
    EXPECT_FALSE(read.settings.analytics);
    ASSERT_EQ(read.problems.size(), 1u);
    EXPECT_NE(read.problems[0].find("settings.ini:2:"), std::string::npos);
}

// Writing one setting keeps every other byte of the player's file; reading it back gives the value.
TEST(PlayerSettingsTest, KeepingASettingChangesOnlyItsLine) {
    struct Case {
        const char* before;
        const char* after;
    };
    // In turn: an empty file gains the line; a last line without a newline is ended before the new
    // one is added; a commented-out setting is not taken for the real one, and the old CRLF
    // endings stay; two language lines become one, at the place of the first.
    const Case cases[] = {
        {"", "language = en\n"},
        {"analytics = off", "analytics = off\nlanguage = en\n"},
        {"# language = ru\r\nanalytics = off\r\n", "# language = ru\r\nanalytics = off\r\nlanguage = en\n"},
        {"  language=ru  \nmaker_link = https://x.example/a#b\nlanguage = ru\n",
         "language = en\nmaker_link = https://x.example/a#b\n"},
    };
    for (const Case& c : cases) {
        const std::string written = withSetting(c.before, "language", "en");
        EXPECT_EQ(written, c.after) << c.before;
        EXPECT_EQ(parseSettings(written, "settings.ini").settings.language, "en") << c.before;
    }
    const testing::TempDir dir("zenvi-settings");
    // There is no settings file in the new directory yet, so this call has to create it.
    EXPECT_TRUE(keepSetting(dir.path() / "settings.ini", "language", "ru"));
    EXPECT_EQ(readSettingsFile(dir.path() / "settings.ini").settings.language, "ru");
    std::filesystem::create_directory(dir.path() / "folder");
    EXPECT_FALSE(keepSetting(dir.path() / "folder", "language", "ru")) << "a folder is never replaced";
    EXPECT_TRUE(std::filesystem::is_directory(dir.path() / "folder"));
}

}  // namespace
}  // namespace zenvi::app
