// The showcase picker: the card over the picker area names the scene that Play loads.
#include "puzzle/level_picker.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/box_collider.h"
#include "platform/engine.h"

namespace zenvi::puzzle {
namespace {

using platform::Engine;
using platform::SceneObject;

// A picker area and one card, in world units; the card starts over the picker.
struct PickerScene {
    Engine engine;
    TriggerNum* picker = nullptr;
    NumberLvl* card = nullptr;
    SceneObject* cardObject = nullptr;

    PickerScene() {
        // The builder captures this and fills the pointers during loadSceneNow below, so they are
        // set once the constructor ends.
        engine.sceneRegistry().add("Menu", [this](platform::Scene& s) {
            SceneObject& area = s.createObject("Picker");
            auto& trigger = area.addComponent<platform::BoxCollider2D>();
            trigger.size = {1.0f, 1.0f};
            trigger.isTrigger = true;
            picker = &area.addComponent<TriggerNum>();
            cardObject = &s.createObject("Card");
            // Both boxes are one unit wide, so they touch while their centres are less than 1
            // apart: x 0.2 lies over the picker, x 5 is clear of it.
            cardObject->addComponent<platform::BoxCollider2D>().size = {1.0f, 1.0f};
            card = &cardObject->addComponent<NumberLvl>();
        });
        for (const char* name : {"2GameEasy", "6GameEasy4x4", "1GameHard", "6GameHard4x4"})
            engine.sceneRegistry().add(name, [](platform::Scene&) {});
        engine.loadSceneNow("Menu");
    }
    void frames(int count) {
        for (int i = 0; i < count; ++i) engine.step(0.02f);
    }
};

TEST(LevelPickerTest, TheCardOverThePickerNamesItsSceneAndOtherNumbersChangeNothing) {
    // Numbers 1 to 6 are the easy scenes and 7 to 12 the hard ones, counted from 1 again: 7 gives
    // 1GameHard and 12 gives 6GameHard4x4. 0, 13 and -1 lie just outside and keep the earlier
    // name.
    const struct {
        std::int32_t number;
        const char* scene;  // what NameScene holds afterwards, starting from "2GameEasy"
    } cases[] = {{2, "2GameEasy"}, {6, "6GameEasy4x4"}, {7, "1GameHard"}, {12, "6GameHard4x4"},
                 {0, "2GameEasy"}, {13, "2GameEasy"},   {-1, "2GameEasy"}};
    for (const auto& c : cases) {
        PickerScene menu;
        // Starting from a valid pick lets a rejected number show up as an unchanged name, not
        // merely an empty one.
        menu.card->NumberLVL = 2;
        menu.frames(2);
        menu.card->NumberLVL = c.number;
        menu.frames(2);
        EXPECT_EQ(menu.picker->NameScene, c.scene) << c.number;
    }
}

TEST(LevelPickerTest, PlayLoadsThePickedSceneAndNothingBeforeACardHasLainThere) {
    PickerScene menu;
    menu.cardObject->transform().setPosition({5.0f, 0.0f, 0.0f});  // away from the picker
    menu.frames(2);
    EXPECT_EQ(menu.picker->NameScene, "");
    // With no name picked yet the press does nothing, so the menu is still in front a frame later.
    menu.picker->ButtoLoad();
    menu.frames(1);
    EXPECT_EQ(menu.engine.scene().name(), "Menu");

    // Ten is the fourth hard scene, 10 - 6 = 4.
    menu.card->NumberLVL = 10;
    menu.cardObject->transform().setPosition({0.2f, 0.0f, 0.0f});
    menu.frames(2);
    menu.cardObject->transform().setPosition({5.0f, 0.0f, 0.0f});  // dragged on: the picker keeps its choice
    menu.frames(2);
    EXPECT_EQ(menu.picker->NameScene, "4GameHard4x4");
    // The scene is registered only now, since picking a name does not need it but loading does.
    menu.engine.sceneRegistry().add("4GameHard4x4", [](platform::Scene&) {});
    menu.picker->ButtoLoad();
    menu.frames(1);
    EXPECT_EQ(menu.engine.scene().name(), "4GameHard4x4");
}

}  // namespace
}  // namespace zenvi::puzzle
