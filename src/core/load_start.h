// LoadStart: the opening scene's countdown to the logo scene.
#pragma once

#include <string_view>

#include "platform/component.h"

namespace zenvi::core {

// Seconds of game time the opening scene is shown.
inline constexpr float kOpeningSeconds = 5.0f;

class LoadStart final : public platform::ComponentOf<LoadStart> {
  public:
    static constexpr std::string_view kClassName = "LoadStart";
    using ComponentOf::ComponentOf;

    float time = kOpeningSeconds;  // seconds left before the logo scene

    void visitFields(platform::FieldVisitor& v) override { v.field("time", time); }

  protected:
    void onFrame() override;
};

}  // namespace zenvi::core
