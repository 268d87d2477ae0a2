// Sets the frame rate the game paces to as soon as the component is created.
#pragma once

#include <string_view>

#include "platform/component.h"

namespace zenvi::menu {

inline constexpr int kTargetFramesPerSecond = 60;

class FpsLock final : public platform::ComponentOf<FpsLock> {
public:
    static constexpr std::string_view kClassName = "FpsLock";
    using ComponentOf::ComponentOf;

protected:
    void onCreate() override;
};

}  // namespace zenvi::menu
