// The player's settings file: what each line sets, and what a line that cannot be used says.
#include <gtest/gtest.h>

#include <fstream>

#include "app/player_settings.h"
#include "temp_dir.h"

namespace zenvi::app {
namespace {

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

TEST(PlayerSettingsTest, AMissingFileGivesTheDefaults) {
    const testing::TempDir dir("zenvi-settings");
    const ReadSettings missing = readSettingsFile(dir.path() / "settings.ini");
    EXPECT_TRUE(missing.problems.empty());
    EXPECT_TRUE(missing.settings.analytics);
    std::ofstream(dir.path() / "settings.ini") << "analytics = off\nbad line\n";
    const ReadSettings read = readSettingsFile(dir.path() / "settings.ini");
    EXPECT_FALSE(read.settings.analytics);
    ASSERT_EQ(read.problems.size(), 1u);
    EXPECT_NE(read.problems[0].find("settings.ini:2:"), std::string::npos);
}

}  // namespace
}  // namespace zenvi::app
