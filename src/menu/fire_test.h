// FireTest: starts the analytics dependency check and logs an error when it fails.
#pragma once

#include <string>
#include <string_view>

#include "platform/component.h"
#include "platform/services.h"

namespace zenvi::menu {

// The error line of a failed dependency check, naming the service and the status.
std::string dependencyFailureLine(std::string_view serviceName, platform::DependencyStatus status);

class FireTest final : public platform::ComponentOf<FireTest> {
  public:
    static constexpr std::string_view kClassName = "FireTest";
    using ComponentOf::ComponentOf;

  protected:
    void onCreate() override;
};

}  // namespace zenvi::menu
