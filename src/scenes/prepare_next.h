// PrepareNext: once its object shows (an end menu), tells the assets which scene the player goes to next.
#pragma once

#include <string>
#include <string_view>

#include "platform/component.h"

namespace zenvi::scenes {

class PrepareNext final : public platform::ComponentOf<PrepareNext> {
  public:
    static constexpr std::string_view kClassName = "PrepareNext";
    using ComponentOf::ComponentOf;

    std::string nextScene;

  protected:
    void onEnable() override;
};

}  // namespace zenvi::scenes
