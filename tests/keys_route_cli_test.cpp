// The menus without a pointer, through the command line only: keys and pad buttons from the title screens
// into a puzzle, through the showcase picker and back, each step read from a dump.
#include <gtest/gtest.h>

#include <string>

#include "cli_play.h"

namespace zenvi::testing {
namespace {

constexpr float kMenuShown = 12.0f;  // 5 s of splash and 6.5 s of logo

const Json* objectAt(const Json& dump, const std::string& path) {
    for (const Json& object : dump["objects"].items)
        if (object["path"].text == path) return &object;
    return nullptr;
}

bool shown(const Json& dump, const std::string& path) {
    const Json* const object = objectAt(dump, path);
    return object != nullptr && (*object)["activeInHierarchy"].boolean;
}

// Where the focus rests on the front screen, as its FocusScope remembers it.
std::string focusOn(const Json& dump, const std::string& screenPath) {
    const Json* const screen = objectAt(dump, screenPath);
    if (screen == nullptr) return "no " + screenPath;
    for (const Json& component : (*screen)["components"].items)
        if (component["class"].text == "FocusScope") return component["fields"]["remembered"].text;
    return "no focus on " + screenPath;
}

// Keys a second apart from the menu on, each line "KIND NAME".
std::string keysFrom(float start, std::initializer_list<const char*> presses) {
    std::string script;
    float at = start;
    for (const char* press : presses) {
        script += std::to_string(at) + " " + press + "\n";
        at += 0.25f;
    }
    return script;
}

TEST(KeysRouteCliTest, ArrowsAndEnterGoFromTheMenuIntoTheFirstPuzzle) {
    const ScriptedGame game;
    // Down shows the ring on Play; down again to the showcase, up back to Play; Enter opens the packs.
    const std::string toPacks = keysFrom(kMenuShown, {"key down", "key down", "key up", "key enter"});
    const std::optional<Json> packs = game.dumpAt(kMenuShown + 1.5f, toPacks);
    ASSERT_TRUE(packs);
    EXPECT_EQ((*packs)["scene"].text, "StartGame");
    EXPECT_TRUE(shown(*packs, "Canvas/SelectMenu"));
    EXPECT_EQ(focusOn(*packs, "Canvas/MainMenu"), "Canvas/MainMenu/Play#Button");
    EXPECT_EQ(focusOn(*packs, "Canvas/SelectMenu"), "Canvas/SelectMenu/Packs/Pack1#Button");

    // Right and left along the first row, Enter on pack 1: its list, the focus on its first level.
    const std::string toLevels =
        toPacks + keysFrom(kMenuShown + 1.5f, {"key right", "key left", "key enter"});
    const std::optional<Json> levels = game.dumpAt(kMenuShown + 4.5f, toLevels);
    ASSERT_TRUE(levels);
    EXPECT_EQ((*levels)["scene"].text, "Levels1");
    EXPECT_EQ(focusOn(*levels, "Canvas"), "Canvas/LevelSelectEasy/Level1#Button");

    // A locked level's offer opens on Enter and Escape closes it with the focus where it was; then the first.
    const std::string offer = toLevels + keysFrom(kMenuShown + 4.5f, {"key right", "key enter"});
    const std::optional<Json> offered = game.dumpAt(kMenuShown + 5.5f, offer);
    ASSERT_TRUE(offered);
    EXPECT_TRUE(shown(*offered, "Panels/LVLUnlock"));
    EXPECT_EQ(focusOn(*offered, "Panels/LVLUnlock"), "Panels/LVLUnlock/Panel/BaseUnlock/Unlock#Button");
    const std::string play = offer + keysFrom(kMenuShown + 5.5f, {"key escape", "key left", "key space"});
    const std::optional<Json> puzzle = game.dumpAt(kMenuShown + 8.0f, play);
    ASSERT_TRUE(puzzle);
    EXPECT_EQ((*puzzle)["scene"].text, "1-1x2");
}

TEST(KeysRouteCliTest, APadStepsTheShowcaseCardsAndGoesBack) {
    const ScriptedGame game;
    const std::string toShowcase = keysFrom(kMenuShown, {"button dpad_down", "button dpad_down", "button a"});
    const std::optional<Json> picker = game.dumpAt(kMenuShown + 2.5f, toShowcase);
    ASSERT_TRUE(picker);
    EXPECT_EQ((*picker)["scene"].text, "Showcase");
    EXPECT_EQ(focusOn(*picker, "Canvas"), "Canvas/Play#Button");  // the ring came along, onto Play

    // Right steps the strip a card on, as the arrow does, and the focus stays on Play; B goes back.
    const std::string stepped =
        toShowcase + keysFrom(kMenuShown + 2.5f, {"button dpad_right", "button dpad_right"});
    const std::optional<Json> after = game.dumpAt(kMenuShown + 4.0f, stepped);
    ASSERT_TRUE(after);
    EXPECT_EQ(focusOn(*after, "Canvas"), "Canvas/Play#Button");
    EXPECT_EQ(game.saved()["ShowcaseCard"], "2");
    const std::optional<Json> back =
        game.dumpAt(kMenuShown + 6.5f, stepped + keysFrom(kMenuShown + 4.0f, {"button b"}));
    ASSERT_TRUE(back);
    EXPECT_EQ((*back)["scene"].text, "StartGame");
}

}  // namespace
}  // namespace zenvi::testing
