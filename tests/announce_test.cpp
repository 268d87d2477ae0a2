// What a screen reader hears, as the headless announcer records it: the screen's name when a scene starts,
// the focused control when keys move the focus, each turned tile and the finish with its time.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "platform/announce.h"
#include "screen_audit_game.h"

namespace zenvi::testing {
namespace {

using audit::AuditedGame;

// Plays the game without a display and compares what the announcer recorded with the exact texts
// of the language tables. A test opens a scene, presses keys or taps objects, lets frames pass,
// and then looks either at the last line, where order matters, or through the whole record.
// Numbers such as pack, level and grid must already stand in the sentence. The cast is to a
// reference, so an announcer of another kind throws instead of giving a null.
const std::vector<std::string>& heard(AuditedGame& game) {
    return dynamic_cast<platform::RecordingAnnouncer&>(*game.engine().services().announcer).lines();
}

// Looks for the whole line anywhere in the record, so it tells that something was said, not when.
bool said(AuditedGame& game, const std::string& line) {
    const auto& lines = heard(game);
    return std::find(lines.begin(), lines.end(), line) != lines.end();
}

// The press is stamped with the engine's present time, and the frames after it give the focus
// change time to be handled and spoken.
void key(AuditedGame& game, platform::KeyName name) {
    game.driver().keyAt(game.engine().clock().time(), {name});
    game.frames(3);
}

TEST(Announcements, NameTheScreenThenFollowTheFocus) {
    AuditedGame game;
    game.open("StartGame");
    EXPECT_TRUE(said(game, "Главное меню"));
    key(game, platform::KeyName::Down);  // shows the ring on Play
    EXPECT_EQ(heard(game).back(), "Играть");
    key(game, platform::KeyName::Down);
    EXPECT_EQ(heard(game).back(), "Витрина");
    const std::size_t before = heard(game).size();
    game.frames(10);
    EXPECT_EQ(heard(game).size(), before) << "a focus that stays is said once";
    game.tap("Canvas/MainMenu/SettingsButton");
    game.wait(0.5f);
    EXPECT_EQ(heard(game).back(), "Настройки") << "a panel is named as it opens";
    game.tap("Panels/Settings/Panel/LargerText");
    game.wait(0.2f);
    EXPECT_EQ(heard(game).back(), "Крупный текст: вкл.");
    key(game, platform::KeyName::Down);  // the ring comes back on the panel's first switch
    EXPECT_EQ(heard(game).back(), "Звук: вкл.") << "a switch is said with its state";
}

TEST(Announcements, SayEachTurnAndTheFinishWithItsTime) {
    const struct {
        const char* scene;
        const char* name;
    } cases[] = {{"1-1x2", "Пазл 1-1, 2×2"}, {"1-1x4H", "Пазл 1-1, 4×4"}, {"Levels3", "Набор 3"}, {"1GameEasy", "Витрина, пазл 1, 3×3"}};
    for (const auto& c : cases) {
        // A fresh game for each scene, so a name said for an earlier one can't satisfy the check.
        AuditedGame game;
        game.open(c.scene);
        EXPECT_TRUE(said(game, c.name)) << c.scene;
    }
    AuditedGame game;
    game.open("1-1x2");
    game.wait(4.0f);
    game.tap("Puzzle/Tile2");
    EXPECT_EQ(heard(game).back(), "Плитка 2 повернута");
    game.solveGrid();
    game.wait(1.0f);
    const auto& lines = heard(game);
    // The seconds depend on how the run went, so the line is matched by its start and its ending,
    // not as a whole.
    const auto finish = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with("Собрано! 0:"); });
    ASSERT_NE(finish, lines.end()) << "the finish is said with the clock's time";
    EXPECT_TRUE(finish->ends_with(", рекорд")) << *finish << ": the first time is the best so far";
    // The shorter prefix fits every wording of the finish, with or without time or record, so a
    // second announcement in another form would be counted too.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with("Собрано!"); }), 1)
        << "the finish is said once, however long the end menu shows";
}

// The lines are whole texts of the player's language, their numbers put in place rather than glued on.
TEST(Announcements, SayThePlayInEnglishWhenThePlayerChoseIt) {
    // The first hard card is spoken as puzzle 7, while the first easy one in the test above is
    // puzzle 1.
    for (const auto& [scene, name] : {std::pair{"Levels3", "Pack 3"}, {"1GameHard", "Showcase, puzzle 7, 3×3"}}) {
        AuditedGame game;
        // 2 selects English. It is stored before the scene opens because the scene's name is said
        // as it starts.
        game.engine().store().setInt("Language", 2);
        game.open(scene);
        EXPECT_TRUE(said(game, name)) << scene;
    }
    AuditedGame game;
    game.engine().store().setInt("Language", 2);
    game.open("1-1x2");
    EXPECT_TRUE(said(game, "Puzzle 1-1, 2×2"));
    game.wait(4.0f);
    game.tap("Puzzle/Tile2");
    EXPECT_EQ(heard(game).back(), "Tile 2 turned");
    game.solveGrid();
    game.wait(1.0f);
    const auto& lines = heard(game);
    const auto finish = std::find_if(lines.begin(), lines.end(), [](const std::string& l) { return l.starts_with("Solved! 0:"); });
    ASSERT_NE(finish, lines.end()) << "the finish is said with the clock's time";
    EXPECT_TRUE(finish->ends_with(", new best")) << *finish;
}

TEST(Announcements, RecorderKeepsTheLatestAndIgnoresEmptyLines) {
    platform::RecordingAnnouncer recorder;
    recorder.announce("");
    EXPECT_TRUE(recorder.lines().empty());
    // Announces 0 up to kKept + 4, five more than fit. The oldest five, 0 to 4, drop out, which
    // leaves "5" at the front.
    for (std::size_t i = 0; i < platform::RecordingAnnouncer::kKept + 5; ++i) recorder.announce(std::to_string(i));
    ASSERT_EQ(recorder.lines().size(), platform::RecordingAnnouncer::kKept);
    EXPECT_EQ(recorder.lines().front(), "5");
    EXPECT_EQ(recorder.lines().back(), std::to_string(platform::RecordingAnnouncer::kKept + 4));
}

}  // namespace
}  // namespace zenvi::testing
