// The difficulty choice: applied when the menu scene starts, stored and reported by the switches.
#include "menu/check_menu.h"

#include <string>
#include <utility>

#include "platform/engine.h"

namespace zenvi::menu {

void CheckMenu::onStart() { applyChoice(engine().store().getInt(KeyID, kEasyChoice)); }

void CheckMenu::applyChoice(std::int32_t choice) {
    // Any other stored value leaves the switches and lists as the scene was saved.
    if (choice != kEasyChoice && choice != kHardChoice) return;
    const bool hard = choice == kHardChoice;
    // Each object with whether it belongs to the easy look, in the order they are set.
    const std::pair<const platform::Ref<platform::SceneObject>*, bool> objects[] = {
        {&EasyOn, true}, {&EasyOff, false}, {&HardOff, true},          {&HardOn, false},
        {&Easy, true},   {&Hard, false},    {&LevelSelectEasy, true}, {&LevelSelectHard, false},
    };
    for (const auto& [object, easyLook] : objects)
        if (platform::SceneObject* const target = object->get()) target->setActive(easyLook != hard);
}

void CheckMenu::SaveHard() { save(kHardChoice, "Hard"); }

void CheckMenu::SaveEasy() { save(kEasyChoice, "Easy"); }

void CheckMenu::save(std::int32_t choice, std::string_view type) {
    engine().store().setInt(KeyID, choice);
    engine().services().analytics->logEvent(kPuzzleEvent,
                                            {{std::string(kPuzzleTypeParameter), std::string(type)}});
}

void CheckMenu::visitFields(platform::FieldVisitor& v) {
    v.field("KeyID", KeyID);
    v.field("EasyOn", EasyOn);
    v.field("EasyOff", EasyOff);
    v.field("HardOff", HardOff);
    v.field("HardOn", HardOn);
    v.field("Easy", Easy);
    v.field("Hard", Hard);
    v.field("LevelSelectEasy", LevelSelectEasy);
    v.field("LevelSelectHard", LevelSelectHard);
}

}  // namespace zenvi::menu
