// ColorSelect: shows the background picture of the difficulty last chosen.
#pragma once

#include <string>
#include <string_view>

#include "platform/component.h"
#include "platform/texture.h"
#include "platform/widgets.h"

namespace zenvi::menu {

class ColorSelect final : public platform::ComponentOf<ColorSelect> {
  public:
    static constexpr std::string_view kClassName = "ColorSelect";
    using ComponentOf::ComponentOf;

    platform::Ref<platform::Image> FonI;  // the image of its own scene object, found when it starts
    platform::Sprite EasyI;
    platform::Sprite HardI;
    std::string KeyID;  // saved key of the difficulty, as the difficulty switches store it

    // Sprites are shared assets, so they are listed by name.
    void visitFields(platform::FieldVisitor& v) override {
        v.field("FonI", FonI);
        v.field("EasyI", EasyI.name);
        v.field("HardI", HardI.name);
        v.field("KeyID", KeyID);
    }

    // Bound to the difficulty switches: the background follows the choice at once.
    void Easy();
    void Hard();

  protected:
    void onStart() override;
};

}  // namespace zenvi::menu
