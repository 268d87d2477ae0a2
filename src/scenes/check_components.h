// A small component of the check scenes: a running clock.
#pragma once

#include <cmath>
#include <string>
#include <string_view>

#include "platform/engine.h"
#include "platform/scene.h"
#include "platform/widgets.h"

namespace zenvi::scenes {

// Shows the whole seconds since the scene started, as minutes and seconds, in its text.
class SecondsClock final : public platform::ComponentOf<SecondsClock> {
public:
    static constexpr std::string_view kClassName = "SecondsClock";
    using ComponentOf::ComponentOf;

    platform::Ref<platform::Text> text;
    float elapsed = 0.0f;

    void visitFields(platform::FieldVisitor& v) override {
        v.field("text", text);
        v.field("elapsed", elapsed);
    }

protected:
    void onFrame() override {
        elapsed += sceneObject().scene().engine().clock().deltaTime();
        const int seconds = static_cast<int>(std::floor(elapsed));
        const std::string shown = std::to_string(seconds / 60) + ":" + (seconds % 60 < 10 ? "0" : "") +
                                  std::to_string(seconds % 60);
        if (auto* label = text.get(); label && label->text != shown) label->text = shown;
    }
};

}  // namespace zenvi::scenes
