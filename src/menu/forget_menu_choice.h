// ForgetMenuChoice: sets the menu choice back to the main screen when the application quits, in any scene.
#pragma once

#include <string>
#include <string_view>

#include "platform/component.h"

namespace zenvi::menu {

// The menu's own CheckStartGame forgets the choice only when the game quits from the menu; a quit from a
// puzzle or a level list would otherwise reopen the next run on the pack selection.
class ForgetMenuChoice final : public platform::ComponentOf<ForgetMenuChoice> {
  public:
    static constexpr std::string_view kClassName = "ForgetMenuChoice";
    using ComponentOf::ComponentOf;

    std::string KeyID;  // the menu choice's saved key

    void visitFields(platform::FieldVisitor& v) override { v.field("KeyID", KeyID); }

  protected:
    void onQuit() override;
};

}  // namespace zenvi::menu
