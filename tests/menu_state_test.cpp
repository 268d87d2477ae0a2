// Menu state kept in the saved state: the open menu screen, the difficulty and its background picture.
#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "menu/check_menu.h"
#include "menu/check_start_game.h"
#include "menu/color_select.h"
#include "platform/engine.h"
#include "platform/fake_services.h"
#include "platform/widgets.h"
#include "engine_with_fakes.h"

namespace zenvi::testing {
namespace {

using platform::Engine;
using platform::LoggedEvent;
using platform::Scene;
using platform::SceneObject;

// The components read their key from KeyID, so these names only have to match between what store()
// writes and what the builders put into KeyID.
constexpr std::string_view kMenuKey = "MenuChoice";
constexpr std::string_view kLevelKey = "LevelChoice";

struct MenuStateTest : ::testing::Test {
    // Must stay declared before engine: members are initialised in declaration order, and the
    // initialiser of engine moves the services out of fakes.
    platform::FakeServices fakes;  // the engine owns the fakes; these typed pointers only observe them
    Engine engine{withServices(std::move(fakes.services))};

    // Registers the builder, loads the scene at once and runs one frame of zero length, so checks
    // see the scene after its first step. The builders capture a test's local by reference, so
    // each load registers its own. The return type has to be void because ASSERT_TRUE returns from
    // the function it stands in.
    void load(std::function<void(Scene&)> build) {
        engine.sceneRegistry().add("menu", std::move(build));
        ASSERT_TRUE(engine.loadSceneNow("menu"));
        engine.step(0.0f);
    }
    // Clearing first makes nullopt mean a key that is absent; otherwise the value of the previous
    // case would still be there. The absent key and a stored 0 are separate cases in the tables
    // below.
    void store(std::string_view key, std::optional<std::int32_t> value) {
        engine.store().deleteAll();
        if (value) engine.store().setInt(key, *value);
    }
};

// ---- CheckStartGame -----------------------------------------------------------------------------

// The scene is saved with both screens shown, so each outcome is told apart.
struct StartGameScene {
    // These point into the scene built last, so a test that loads again must fill them again.
    SceneObject* mainMenu = nullptr;
    SceneObject* selectMenu = nullptr;
    menu::CheckStartGame* check = nullptr;
};

// The fields are set after addComponent, so the component can act on them only once the builder
// has run. That is why load() steps the engine before anything is checked.
StartGameScene buildStartGame(Scene& s) {
    StartGameScene built;
    built.mainMenu = &s.createObject("MainMenu");
    built.selectMenu = &s.createObject("SelectMenu");
    built.check = &s.createObject("Check").addComponent<menu::CheckStartGame>();
    built.check->KeyID = std::string(kMenuKey);
    built.check->MainMenu = built.mainMenu;
    built.check->SelectMenu = built.selectMenu;
    return built;
}

TEST_F(MenuStateTest, CheckStartGameOpensTheStoredMenu) {
    struct Case {
        std::optional<std::int32_t> stored;
        bool mainShown;
        bool selectShown;
    };
    // No value and 0 both give the main menu, and 1 gives the selection menu. The 2 matches
    // neither choice, so both objects must keep the state they were built with.
    const std::vector<Case> cases = {
        {std::nullopt, true, false},
        {0, true, false},
        {1, false, true},
        {2, true, true},  // as saved
    };
    for (const Case& c : cases) {
        store(kMenuKey, c.stored);
        StartGameScene built;
        load([&](Scene& s) { built = buildStartGame(s); });
        // A missing key is printed as -1 in the failure message, which sets it apart from a stored
        // 0.
        EXPECT_EQ(built.mainMenu->activeSelf(), c.mainShown) << c.stored.value_or(-1);
        EXPECT_EQ(built.selectMenu->activeSelf(), c.selectShown) << c.stored.value_or(-1);
    }
}

TEST_F(MenuStateTest, SelectionMenuLastsForTheRunAndQuittingForgetsIt) {
    StartGameScene built;
    load([&](Scene& s) { built = buildStartGame(s); });
    built.check->SaveSelect();
    EXPECT_EQ(engine.store().getInt(kMenuKey), 1);
    EXPECT_TRUE(built.mainMenu->activeSelf());  // stored only; the next menu scene applies it
    // A fresh scene has both objects shown again, so the hidden main menu below can only come from
    // the stored 1.
    load([&](Scene& s) { built = buildStartGame(s); });
    EXPECT_FALSE(built.mainMenu->activeSelf());
    EXPECT_TRUE(built.selectMenu->activeSelf());
    engine.quit();
    // Quitting writes 0 and keeps the key. The default of -1 in the next check would reveal a
    // missing key, which a default of 0 would hide.
    EXPECT_TRUE(engine.store().hasKey(kMenuKey));
    EXPECT_EQ(engine.store().getInt(kMenuKey, -1), 0);
}

TEST_F(MenuStateTest, SaveMenuStoresTheMainMenu) {
    // Starts from 1 so that the 0 read at the end must have been written by SaveMenu.
    store(kMenuKey, 1);
    StartGameScene built;
    load([&](Scene& s) { built = buildStartGame(s); });
    built.check->SaveMenu();
    EXPECT_EQ(engine.store().getInt(kMenuKey, -1), 0);
}

// ---- CheckMenu ----------------------------------------------------------------------------------

// The eight objects in field order; the scene is saved with all of them shown.
constexpr std::array<const char*, 8> kSwitchNames = {"EasyOn", "EasyOff", "HardOff",         "HardOn",
                                                     "Easy",   "Hard",    "LevelSelectEasy", "LevelSelectHard"};
using Shown = std::array<bool, 8>;
// Positions follow kSwitchNames: EasyOn, HardOff, Easy and LevelSelectEasy are shown here. The
// hard look is the exact opposite, so a single switch left unset fails the comparison.
constexpr Shown kEasyLook = {true, false, true, false, true, false, true, false};
constexpr Shown kHardLook = {false, true, false, true, false, true, false, true};
constexpr Shown kAsSaved = {true, true, true, true, true, true, true, true};

struct MenuScene {
    std::array<SceneObject*, 8> objects{};
    menu::CheckMenu* check = nullptr;

    // Gathers the flags in the order of kSwitchNames, so a whole look is compared in one check.
    Shown shown() const {
        Shown result{};
        for (std::size_t i = 0; i < objects.size(); ++i) result[i] = objects[i]->activeSelf();
        return result;
    }
};

MenuScene buildMenu(Scene& s) {
    MenuScene built;
    for (std::size_t i = 0; i < kSwitchNames.size(); ++i) built.objects[i] = &s.createObject(kSwitchNames[i]);
    built.check = &s.createObject("Check").addComponent<menu::CheckMenu>();
    menu::CheckMenu& check = *built.check;
    check.KeyID = std::string(kLevelKey);
    // The order must match kSwitchNames, since the loop below pairs name and field by index alone.
    // A swapped pair would make the looks test the wrong switch.
    platform::Ref<SceneObject>* const fields[] = {&check.EasyOn, &check.EasyOff, &check.HardOff,
                                                  &check.HardOn, &check.Easy,    &check.Hard,
                                                  &check.LevelSelectEasy, &check.LevelSelectHard};
    for (std::size_t i = 0; i < built.objects.size(); ++i) *fields[i] = built.objects[i];
    return built;
}

TEST_F(MenuStateTest, CheckMenuShowsTheStoredDifficulty) {
    struct Case {
        std::optional<std::int32_t> stored;
        Shown shown;
    };
    const std::vector<Case> cases = {
        {std::nullopt, kEasyLook},
        {0, kEasyLook},
        {1, kHardLook},
        {2, kAsSaved},
    };
    for (const Case& c : cases) {
        store(kLevelKey, c.stored);
        MenuScene built;
        load([&](Scene& s) { built = buildMenu(s); });
        EXPECT_EQ(built.shown(), c.shown) << c.stored.value_or(-1);
    }
}

TEST_F(MenuStateTest, DifficultySwitchesStoreAndReportTheChoiceForTheNextMenu) {
    struct Case {
        void (menu::CheckMenu::*save)();
        // The opposite of the value being saved, so both the store and the next menu have to
        // change for the case to pass.
        std::int32_t before;
        std::int32_t stored;
        const char* type;
        Shown nextMenu;
    };
    const std::vector<Case> cases = {
        {&menu::CheckMenu::SaveHard, 0, 1, "Hard", kHardLook},
        {&menu::CheckMenu::SaveEasy, 1, 0, "Easy", kEasyLook},
    };
    for (const Case& c : cases) {
        store(kLevelKey, c.before);
        MenuScene built;
        load([&](Scene& s) { built = buildMenu(s); });
        const Shown before = built.shown();
        // The fakes live through all cases, so events pile up; only the growth by one during the
        // save call is checked.
        const std::size_t eventsBefore = fakes.analytics->events().size();
        (built.check->*c.save)();
        EXPECT_EQ(engine.store().getInt(kLevelKey, -1), c.stored) << c.type;
        EXPECT_EQ(built.shown(), before) << c.type;  // stored only
        const std::vector<LoggedEvent> events = fakes.analytics->events();
        ASSERT_EQ(events.size(), eventsBefore + 1) << c.type;
        EXPECT_EQ(events.back(), (LoggedEvent{"Puzzle", {{"type", c.type}}}));
        // Loading again applies the choice: in the first case the look stays easy after SaveHard
        // has stored 1, and turns hard only here.
        load([&](Scene& s) { built = buildMenu(s); });
        EXPECT_EQ(built.shown(), c.nextMenu) << c.type;
    }
}

// ---- ColorSelect --------------------------------------------------------------------------------

struct BackgroundScene {
    platform::Image* image = nullptr;
    menu::ColorSelect* select = nullptr;
};

// The name alone tells the pictures apart in these tests; no pixels are set.
platform::Sprite namedSprite(std::string name) {
    platform::Sprite sprite;
    sprite.name = std::move(name);
    return sprite;
}

BackgroundScene buildBackground(Scene& s) {
    BackgroundScene built;
    SceneObject& background = s.createObject("Background");
    // FonI is not assigned here: the component has to find the Image on its own object, which the
    // picture test checks through FonI.
    built.image = &background.addComponent<platform::Image>();
    built.image->sprite = namedSprite("saved");
    built.select = &background.addComponent<menu::ColorSelect>();
    built.select->EasyI = namedSprite("easy");
    built.select->HardI = namedSprite("hard");
    // Same key as CheckMenu uses, so one stored difficulty drives both the switches and the
    // background.
    built.select->KeyID = std::string(kLevelKey);
    return built;
}

TEST_F(MenuStateTest, ColorSelectShowsTheStoredDifficultysPicture) {
    struct Case {
        std::optional<std::int32_t> stored;
        const char* picture;
    };
    // As with the menus, 2 matches no difficulty and leaves the sprite the image was built with.
    const std::vector<Case> cases = {
        {std::nullopt, "easy"},
        {0, "easy"},
        {1, "hard"},
        {2, "saved"},
    };
    for (const Case& c : cases) {
        store(kLevelKey, c.stored);
        BackgroundScene built;
        load([&](Scene& s) { built = buildBackground(s); });
        EXPECT_EQ(built.select->FonI.get(), built.image) << c.picture;
        EXPECT_EQ(built.image->sprite.name, c.picture);
    }
}

TEST_F(MenuStateTest, ColorSelectSwitchesThePictureAtOnce) {
    // With 2 stored the picture starts as "saved", so both calls below must make a visible change,
    // without another load or step.
    store(kLevelKey, 2);
    BackgroundScene built;
    load([&](Scene& s) { built = buildBackground(s); });
    built.select->Hard();
    EXPECT_EQ(built.image->sprite.name, "hard");
    built.select->Easy();
    EXPECT_EQ(built.image->sprite.name, "easy");
}

}  // namespace
}  // namespace zenvi::testing
