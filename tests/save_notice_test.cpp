// The save notice: worded as the game has always worded it, and in the language the save chose, which is
// known only once the menu opens.
#include "scenes/save_notice.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "core/scene_names.h"
#include "platform/engine.h"
#include "platform/headless/headless_driver.h"
#include "text/language.h"

namespace zenvi::testing {
namespace {

using Kind = platform::SaveOutcome::Kind;

// Stands in for the real dialog and keeps a copy of each request, since the reference is only good
// during the call. Tests then look at what would have been shown.
struct Recorded final : platform::DialogPresenter {
    std::vector<platform::DialogRequest> shown;
    void present(const platform::DialogRequest& request) override { shown.push_back(request); }
};

TEST(SaveNotice, TellsWhatBecameOfTheSaveInTheGamesOwnWords) {
    const struct {
        platform::SaveOutcome outcome;
        const char* message;
    } cases[] = {
        {{Kind::SetAside, "/saves/zenvi.db-wal.1"},
         "Файл сохранения не читался, и игра начала новое сохранение. Прежний файл лежит рядом: "
         "/saves/zenvi.db-wal.1."},
        {{Kind::SetAside, "/saves/zenvi.db-journal"},
         "Рядом с сохранением лежал чужой журнал. Игра его не тронула и отложила: /saves/zenvi.db-journal. "
         "Прогресс на месте."},
        {{Kind::Busy, {}},
         "Сохранение занято другой копией игры, эта играет без него. Прогресс этой игры не запишется."},
    };
    // The outcome first becomes a notice with no language in it; the words are chosen only when
    // noticeDialog gets a catalogue. That split lets the next test pick the language late.
    for (const auto& c : cases) {
        const std::optional<scenes::SaveNotice> notice = scenes::saveNotice(c.outcome);
        // ASSERT rather than EXPECT, because the notice is dereferenced below.
        ASSERT_TRUE(notice) << c.message;
        platform::TextCatalog russian;
        text::speak(russian, text::Language::Russian);
        const platform::DialogRequest dialog = scenes::noticeDialog(russian, *notice);
        EXPECT_EQ(dialog.title, "Сохранение");
        EXPECT_EQ(dialog.message, c.message);
        EXPECT_EQ(dialog.dismissLabel, "Понятно");
    }
    // A save that opened normally gives an empty optional, so there is nothing to show.
    EXPECT_FALSE(scenes::saveNotice({Kind::Opened, {}}));
}

TEST(SaveNotice, SpeaksTheLanguageTheSaveChoseWhenTheMenuOpens) {
    platform::Engine engine;
    platform::HeadlessDriver driver{engine};
    Recorded dialogs;
    engine.sceneRegistry().add(std::string(core::kMenuScene), [](platform::Scene&) {});
    // Set up before any scene is loaded, so that the menu load below is the first one it can react
    // to.
    scenes::showOnFirstMenu(engine, dialogs, scenes::saveNotice({Kind::SetAside, "/saves/zenvi.db.bad"}));
    engine.store().setInt("Language", 2);  // the save's choice, read after the notice was made
    ASSERT_TRUE(driver.load(core::kMenuScene));
    driver.runFor(0.05f);
    const std::vector<platform::DialogRequest>& shown = dialogs.shown;
    // Checks that the notice came exactly once and also guards the shown[0] reads that follow.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "Your save");
    EXPECT_NE(shown[0].message.find("couldn't be read"), std::string::npos) << shown[0].message;
    // The last dot is the sentence's full stop and not part of the path.
    EXPECT_NE(shown[0].message.find("/saves/zenvi.db.bad."), std::string::npos) << shown[0].message;
}

}  // namespace
}  // namespace zenvi::testing
