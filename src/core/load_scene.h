// LoadScene: loads, at once, the scene whose name a control passes.
#pragma once

#include <string_view>

#include "platform/component.h"

namespace zenvi::core {

class LoadScene final : public platform::ComponentOf<LoadScene> {
  public:
    static constexpr std::string_view kClassName = "LoadScene";
    using ComponentOf::ComponentOf;

    // Bound to controls: the scene replaces the current one at the end of this frame, with no fade.
    void ScenLoad(std::string_view sceneName);
};

}  // namespace zenvi::core
