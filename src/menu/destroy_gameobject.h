// A scene object that removes itself, and everything under it, after a delay of game time.
#pragma once

#include <string_view>

#include "platform/component.h"
#include "platform/routine.h"

namespace zenvi::menu {

class DestroyGameobject final : public platform::ComponentOf<DestroyGameobject> {
public:
    static constexpr std::string_view kClassName = "DestroyGameobject";
    using ComponentOf::ComponentOf;

    float delay = 0.0f;  // seconds of game time, set in the scene

    void visitFields(platform::FieldVisitor& v) override { v.field("delay", delay); }

protected:
    void onStart() override { startRoutine(destroyAfterDelay()); }

private:
    // Ends with the scene object, so a scene left before the delay has passed simply drops it.
    platform::Routine destroyAfterDelay();
};

}  // namespace zenvi::menu
