// CheckMenu: reopens the menu in the difficulty last chosen, and stores and reports a new choice.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/component.h"
#include "platform/scene_object.h"

namespace zenvi::menu {

// What is stored under a difficulty key; the background picture reads the same encoding.
inline constexpr std::int32_t kEasyChoice = 0;
inline constexpr std::int32_t kHardChoice = 1;
// The analytics event of a difficulty choice and its one parameter.
inline constexpr std::string_view kPuzzleEvent = "Puzzle";
inline constexpr std::string_view kPuzzleTypeParameter = "type";

class CheckMenu final : public platform::ComponentOf<CheckMenu> {
  public:
    static constexpr std::string_view kClassName = "CheckMenu";
    using ComponentOf::ComponentOf;

    std::string KeyID;  // saved key of the difficulty
    platform::Ref<platform::SceneObject> EasyOn;
    platform::Ref<platform::SceneObject> EasyOff;
    platform::Ref<platform::SceneObject> HardOff;
    platform::Ref<platform::SceneObject> HardOn;
    platform::Ref<platform::SceneObject> Easy;
    platform::Ref<platform::SceneObject> Hard;
    platform::Ref<platform::SceneObject> LevelSelectEasy;
    platform::Ref<platform::SceneObject> LevelSelectHard;

    void visitFields(platform::FieldVisitor& v) override;

    // Bound to the difficulty switches: they store and report the choice, which the next menu scene applies.
    void SaveHard();
    void SaveEasy();
    // Shows the switches, content and level selection of a stored choice; other values change nothing.
    void applyChoice(std::int32_t choice);

  protected:
    void onStart() override;

  private:
    void save(std::int32_t choice, std::string_view type);
};

}  // namespace zenvi::menu
