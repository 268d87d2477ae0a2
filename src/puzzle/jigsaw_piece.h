// A jigsaw piece under the pointer: the turn a tap gives it, and the carry that keeps it under the finger.
#pragma once

#include <cstdint>
#include <string_view>

#include "platform/component.h"
#include "platform/math.h"

namespace zenvi::puzzle {

// On every piece: turns it a quarter turn when the generator finds that a press on it was a tap, until the
// puzzle is won. Silent.
class HardTouchrot final : public platform::ComponentOf<HardTouchrot> {
  public:
    static constexpr std::string_view kClassName = "HardTouchrot";
    using ComponentOf::ComponentOf;

    // One quarter turn, unless the puzzle is won.
    void Turn();
};

// How far, in design pixels, a finger may slide between press and release and still tap: a thumb never
// lands quite still.
inline constexpr float kJigsawTapSlop = 24.0f;

// A press stays a tap while the pointer keeps within the slop of where it went down.
bool staysATap(platform::Vec2 pressedAt, platform::Vec2 pointer);

// A carried piece keeps its grab offset from the pointer and its own depth.
platform::Vec3 carriedPosition(platform::Vec3 pointerWorld, platform::Vec3 offset, float depth);

// The drawing order of a lifted piece: above every piece of a generation of that many.
inline std::int32_t liftedSortingOrder(std::int32_t puzzleCounter) {
    return puzzleCounter + 1;
}

}  // namespace zenvi::puzzle
