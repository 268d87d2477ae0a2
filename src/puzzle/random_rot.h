// RandomRot: scrambles a tile when its scene object starts, by 5 to 9 quarter turns with short waits.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/component.h"
#include "platform/routine.h"

namespace zenvi::puzzle {

class RandomRot final : public platform::ComponentOf<RandomRot> {
  public:
    static constexpr std::string_view kClassName = "RandomRot";
    using ComponentOf::ComponentOf;

    std::int32_t randomValue = 0;  // quarter turns of the current spin-up
    float timeInterval = 0.0f;     // seconds, the current wait between turns

    // From the first turn of the spin-up until its last wait is over; a spin-up cut short by its scene
    // object going inactive counts as over.
    bool spinning() const { return spinning_; }
    // The quarter turns the spin-up has still to make; 0 once it is over.
    std::int32_t turnsLeft() const { return spinning_ ? randomValue - turnsMade_ : 0; }

    void visitFields(platform::FieldVisitor& v) override;

  protected:
    void onStart() override;
    void onDisable() override { spinning_ = false; }

  private:
    platform::Routine Spin();

    bool spinning_ = false;
    std::int32_t turnsMade_ = 0;
};

}  // namespace zenvi::puzzle
