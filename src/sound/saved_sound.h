// SavedSound: brings the saved sound switch to the global volume in a scene that has no switch of its own.
#pragma once

#include <string>
#include <string_view>

#include "platform/component.h"

namespace zenvi::sound {

// The start-up scenes and a puzzle opened directly come before any sound switch has started, so without
// this the music would play at full volume with the sound switched off.
class SavedSound final : public platform::ComponentOf<SavedSound> {
  public:
    static constexpr std::string_view kClassName = "SavedSound";
    // Started before the other components of the scene, so nothing plays at the wrong volume first.
    static constexpr int kExecutionOrder = -1000;
    using ComponentOf::ComponentOf;

    std::string KeyID;  // the sound switch's saved key

    void visitFields(platform::FieldVisitor& v) override { v.field("KeyID", KeyID); }

  protected:
    void onStart() override;
};

}  // namespace zenvi::sound
