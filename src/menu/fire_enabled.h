// FireEnabled: starts the analytics service and switches event collection on once its check is done.
#pragma once

#include <string_view>

#include "platform/component.h"

namespace zenvi::menu {

class FireEnabled final : public platform::ComponentOf<FireEnabled> {
  public:
    static constexpr std::string_view kClassName = "FireEnabled";
    using ComponentOf::ComponentOf;

  protected:
    // Acts when created, so the earliest scene that holds it starts the service.
    void onCreate() override;
};

}  // namespace zenvi::menu
