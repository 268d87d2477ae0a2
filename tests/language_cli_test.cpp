// The game's language through the real binary: chosen from the locale on a first start, overridden for one
// run by --lang, and chosen on the settings panel, which writes it into settings.ini beside the player's own
// lines and builds the menu again in it with the panel still open.
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "game_process.h"
#include "json_reader.h"
#include "temp_dir.h"

namespace zenvi::testing {
namespace {

// Runs the real game as a separate process and reads its language off the settings panel's title
// in a JSON dump. A Player owns one temporary data directory, so its runs share settings.ini,
// while another Player begins as a first start. titleAfter writes the script, sets the locale,
// runs the game and returns the title, or a text saying why there is none. The last run's status
// and output stay in last for further checks.
constexpr const char* kOpenSettings = "0.5 tap 680 1810\n";
constexpr const char* kTapEnglish = "1.0 tap 740 460\n";
constexpr const char* kTitle = "Panels/Settings/Panel/Title";

class Player {
  public:
    // The settings panel's title after the script, or why there is none.
    std::string titleAfter(const std::string& script, const std::vector<std::string>& locale,
                           const std::vector<std::string>& extra = {}) {
        // The temporary stream closes at the end of this statement, so the script is complete on
        // disk before the game starts. The dump line stands ahead of the quit line because both
        // carry the time 2.5.
        std::ofstream(file("script.txt")) << kOpenSettings << script << "2.5 dump " << file("dump.json") << "\n2.5 quit\n";
        std::vector<std::string> arguments{"--headless", "--data-dir", data(), "--seed", "7",
                                           "--scene", "StartGame", "--script", file("script.txt")};
        arguments.insert(arguments.end(), extra.begin(), extra.end());
        // The locale variables of the machine running the tests are dropped first, so only those
        // of the case reach the game.
        std::vector<std::string> environment = environmentWithout({"LC_ALL", "LC_MESSAGES", "LANG"});
        environment.insert(environment.end(), locale.begin(), locale.end());
        last = runGame(arguments, file("out.txt"), environment);
        // A failed run becomes text, so a title comparison prints the exit status and output as
        // its mismatch.
        if (last.status != 0) return "status " + std::to_string(last.status) + ": " + last.output;
        std::ifstream in(file("dump.json"));
        std::stringstream text;
        text << in.rdbuf();
        const std::optional<Json> dump = parseJson(text.str());
        // The loop below dereferences the title object without a null test and relies on this
        // check.
        if (!dump || !shown(*dump, kTitle)) return "no open panel";
        for (const Json& component : (*objectAt(*dump, kTitle))["components"].items)
            if (component["class"].text == "Text") return component["fields"]["text"].text;
        return "no title";
    }
    std::string settingsFile() const {
        // A missing file reads as an empty string, which is how the first-start test sees that
        // nothing was written.
        std::ifstream in(data() + "/settings.ini");
        std::stringstream text;
        text << in.rdbuf();
        return text.str();
    }
    void writeSettings(const std::string& text) const {
        // An output stream does not create directories, and no run has made this one yet.
        std::filesystem::create_directories(data());
        std::ofstream(data() + "/settings.ini") << text;
    }
    std::string file(const std::string& name) const { return (dir_.path() / name).string(); }
    GameRun last;

  private:
    std::string data() const { return (dir_.path() / "data").string(); }
    TempDir dir_{"zenvi-language"};
};

TEST(LanguageCli, FirstStartFollowsTheLocaleAndLangOverridesForOneRun) {
    struct Case {
        std::vector<std::string> locale;
        std::vector<std::string> extra;
        std::string title;
    };
    // LC_ALL outranks LC_MESSAGES, which outranks LANG: a Russian LANG with a British LC_MESSAGES
    // gives English. No locale, or C, gives Russian.
    const Case cases[] = {
        {{}, {}, "Настройки"},
        {{"LANG=C"}, {}, "Настройки"},
        {{"LANG=en_US.UTF-8"}, {}, "Settings"},
        {{"LANG=ru_RU.UTF-8", "LC_MESSAGES=en_GB.UTF-8"}, {}, "Settings"},
        {{"LANG=en_US.UTF-8", "LC_ALL=ru_RU.UTF-8"}, {}, "Настройки"},
        {{"LANG=en_US.UTF-8"}, {"--lang", "ru"}, "Настройки"},
        {{"LANG=C"}, {"--lang", "en"}, "Settings"},
    };
    for (const Case& c : cases) {
        Player player;
        EXPECT_EQ(player.titleAfter("", c.locale, c.extra), c.title) << (c.locale.empty() ? "" : c.locale.back());
        EXPECT_EQ(player.settingsFile(), "") << "only the player's choice is written";
    }
    Player wrong;
    // An inequality alone would accept any failure, so the status and the message are checked too.
    EXPECT_NE(wrong.titleAfter("", {}, {"--lang", "de"}), "Настройки");
    EXPECT_EQ(wrong.last.status, 2);
    EXPECT_NE(wrong.last.output.find("--lang is ru or en"), std::string::npos) << wrong.last.output;
}

TEST(LanguageCli, ChosenOnThePanelIsWrittenBesideThePlayersLinesAndKept) {
    Player player;
    player.writeSettings("# my settings\nanalytics = off\nlanguage = ru\n");
    EXPECT_EQ(player.titleAfter(kTapEnglish, {"LANG=C"}), "Settings") << "the panel opens again in English";
    EXPECT_EQ(player.settingsFile(), "# my settings\nanalytics = off\nlanguage = en\n");
    EXPECT_EQ(player.titleAfter("", {"LANG=ru_RU.UTF-8"}), "Settings") << "the choice beats the locale";
    EXPECT_EQ(player.titleAfter("", {}, {"--lang", "ru"}), "Настройки");
    EXPECT_EQ(player.settingsFile(), "# my settings\nanalytics = off\nlanguage = en\n") << "--lang keeps nothing";

    // A bad value does not stop the game: the title comes back only after exit status 0, in
    // Russian, with the complaint in the output.
    player.writeSettings("language = klingon\n");
    EXPECT_EQ(player.titleAfter("", {"LANG=C"}), "Настройки");
    EXPECT_NE(player.last.output.find("language is \"ru\" or \"en\""), std::string::npos) << player.last.output;
}

}  // namespace
}  // namespace zenvi::testing
