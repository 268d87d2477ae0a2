// A jigsaw piece under the pointer: the tap that turns it, and the carry that keeps it under the finger.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/component.h"
#include "platform/math.h"

namespace zenvi::puzzle {

// On every piece: a tap turns it a quarter turn, until the puzzle is won. Silent.
class HardTouchrot final : public platform::ComponentOf<HardTouchrot> {
  public:
    static constexpr std::string_view kClassName = "HardTouchrot";
    using ComponentOf::ComponentOf;

  protected:
    void onTap() override;
};

// A carried piece keeps its grab offset from the pointer and its own depth.
platform::Vec3 carriedPosition(platform::Vec3 pointerWorld, platform::Vec3 offset, float depth);

// The drawing order of a lifted piece: above every piece of a generation of that many.
inline std::int32_t liftedSortingOrder(std::int32_t puzzleCounter) {
    return puzzleCounter + 1;
}

}  // namespace zenvi::puzzle
