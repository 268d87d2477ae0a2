// RandoCoin: spins random numbers in the award texts for a second, then enables the award beside it.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "platform/animation.h"
#include "platform/component.h"
#include "platform/widgets.h"

namespace zenvi::progress {

class RandoCoin final : public platform::ComponentOf<RandoCoin> {
  public:
    static constexpr std::string_view kClassName = "RandoCoin";
    using ComponentOf::ComponentOf;

    std::int32_t randomNumber = 0;  // shown in the spin's next frame
    float StartG = 0.0f;            // seconds since the panel appeared
    bool RandomN = true;            // the spin is running
    platform::Ref<platform::Text> WinT;
    platform::Ref<platform::Text> CountT;
    platform::Ref<platform::Text> TimeT;
    platform::Ref<platform::Text> SummT;
    platform::Ref<platform::Animator> RewardPanel;
    std::string AnimTrigger;

    void visitFields(platform::FieldVisitor& v) override;

  protected:
    void onFrame() override;

  private:
    void flicker();
    bool shownStill_ = false;  // with reduced motion the spin shows its first number and holds it
};

}  // namespace zenvi::progress
